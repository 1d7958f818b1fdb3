#pragma once

#include <GLES2/gl2.h>

#include <string>

namespace tumbix::gles {

enum Attribute : GLuint { Position, TexturePoint, VertexColor };

/// A linked shader program.
class Program {
public:
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The built-in program that gives each fragment this GLSL expression, made of `tint` and `texel()`.
    explicit Program(const std::string& colorExpression);

    bool isLinked() const;
    void use() const { glUseProgram(name_); }

private:
    GLuint name_ = glCreateProgram();
};

} // namespace tumbix::gles
