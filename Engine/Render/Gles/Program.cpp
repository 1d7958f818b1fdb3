/*
 * Compiles and links shader programs, either from two full sources or from one colour expression
 * set into a built-in pair. Errors are not checked on the way; they show in `isLinked`.
 */
#include "Render/Gles/Program.h"

#include "Core/Text.h"

namespace tumbix::gles {
namespace {

constexpr const char* VertexSource = R"(
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 color;
varying vec2 point;
varying vec4 tint;
void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
    point = texturePoint;
    tint = color;
})";

// The `%s` takes the colour expression. `picture` is never set, so it stays 0 and samples texture
// unit 0.
constexpr const char* FragmentSource = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 point;
varying vec4 tint;
vec4 texel() { return texture2D(picture, point); }
void main() { gl_FragColor = %s; })";

void attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, and goes with the program.
    glDeleteShader(shader);
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
{
    attach(name_, GL_VERTEX_SHADER, vertexSource);
    attach(name_, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at linking, so they must be bound before it. They match the
    // `Attribute` values that vertex pointers use.
    glBindAttribLocation(name_, Position, "position");
    glBindAttribLocation(name_, TexturePoint, "texturePoint");
    glBindAttribLocation(name_, VertexColor, "color");
    glLinkProgram(name_);
}

Program::Program(const std::string& colorExpression)
    : Program(VertexSource, formatText(FragmentSource, colorExpression))
{
}

Program::~Program()
{
    glDeleteProgram(name_);
}

bool Program::isLinked() const
{
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

} // namespace tumbix::gles
