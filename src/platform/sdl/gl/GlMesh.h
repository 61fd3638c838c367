#pragma once

#include "platform/Graphics.h"
#include "platform/sdl/gl/GlObject.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <vector>

// Triangles in a GL buffer, divided into runs by whether they need the atlas. A software driver pays
// for a texture look-up on every pixel of a draw that has one, so large shapes are kept out of those.
class GlMesh : public Mesh {
public:
    struct Run {
        GLint first = 0;
        GLsizei count = 0;
        bool textured = false;
    };

    GlMesh();

    void upload(std::span<const Vertex> triangles) override;

    void bind() const { glBindVertexArray(_layout.name()); }
    GLsizei vertexCount() const { return static_cast<GLsizei>(_vertices.size()); }
    std::span<const Run> runs() const { return _runs; }

private:
    // The frame is the rectangle of the atlas that the vertex's triangle shows, all zero for a shape.
    struct PackedVertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::u8vec4 color;
        glm::u16vec4 frame;
    };

    void pack(std::span<const Vertex> triangles);
    void divideIntoRuns();

    GlVertexArray _layout;
    GlBuffer _buffer;
    std::vector<PackedVertex> _vertices;
    std::vector<Run> _runs;
};
