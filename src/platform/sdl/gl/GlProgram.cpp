/*
 * Compiles a vertex and a fragment shader, links them and looks up their uniforms. Compilation is
 * not checked on its own, because a shader that failed to compile makes the link fail, and `link`
 * turns that into an exception.
 */
#include "platform/sdl/gl/GlProgram.h"

#include "platform/Strings.h"
#include "platform/sdl/gl/Shaders.h"

#include <algorithm>
#include <stdexcept>

namespace {

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array sources{shaders::PREAMBLE, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here and goes when the program does.
    glDeleteShader(shader);
}

GLuint link(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;

    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    glDeleteProgram(program);
    std::ranges::replace(reason, '\n', ' ');
    throw std::runtime_error(concat("No OpenGL ES 3.0 shaders: ", reason.data()));
}

} // namespace

// `name` is declared first in the class and so is initialised first, which the uniform look-ups
// depend on.
GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource)
    : name(link(vertexSource, fragmentSource)), toClip(glGetUniformLocation(name, "toClip")),
      tint(glGetUniformLocation(name, "tint")), values(glGetUniformLocation(name, "values")),
      angle(glGetUniformLocation(name, "angle")) {}
