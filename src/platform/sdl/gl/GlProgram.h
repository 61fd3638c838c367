#pragma once

#include <GLES3/gl3.h>

// A linked pair of shaders, and where it keeps the uniforms that Shaders.h speaks of. Setting a
// uniform that it lacks does nothing.
class GlProgram {
public:
    // Throws std::runtime_error when the driver refuses the shaders.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name); }

    const GLuint name;
    const GLint toClip;
    const GLint tint;
    const GLint values;
    const GLint angle;
};
