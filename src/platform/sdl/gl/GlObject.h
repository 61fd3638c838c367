/*
 * Generates a GL name on construction and deletes it on destruction, both of which need the
 * context to be current; a copy would delete the same name twice.
 */
#pragma once

#include <GLES3/gl3.h>

// Owns the name of one GL object.
template <auto generate, auto destroy>
class GlObject {
public:
    GlObject() { generate(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { destroy(1, &_name); }

    GLuint name() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
