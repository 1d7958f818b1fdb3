#pragma once

#include <string>

namespace tumbix {

/// A GLSL ES 2 program for pictures, compiled when first drawn; one that fails is reported and draws normally.
///
/// The vertex shader gets `attribute vec2 position` (clip space), `attribute vec2 texturePoint` and
/// `attribute vec4 color`; the fragment shader gets `uniform sampler2D picture`. Colours are premultiplied.
struct Shader {
    std::string vertexPath;
    std::string fragmentPath;

    /// The one shader of this pair of files. It lives as long as the process.
    static const Shader* get(const std::string& vertexPath, const std::string& fragmentPath);
};

} // namespace tumbix
