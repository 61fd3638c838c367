/*
 * Packs triangles into a compact vertex format, sends them to a GL buffer and divides them into
 * runs for drawing. The constructor records the layout once in the vertex array. `upload` replaces
 * the contents as a whole and packs first, because the division reads the packed frames and
 * positions. Runs lie end to end in the order of the triangles, so drawing them in turn keeps what
 * covers what.
 */
#include "platform/sdl/gl/GlMesh.h"

#include "platform/sdl/gl/Shaders.h"

#include <glm/common.hpp>

#include <cstddef>
#include <limits>

namespace {

// In square units. Shapes that cover less than this between two frames are not worth a draw of their own.
constexpr float SMALLEST_PLAIN_AREA = 4000;

// From 0..1 to the whole range of an unsigned integer.
template <class Packed>
Packed normalised(const glm::vec4& values) {
    constexpr float FULL = std::numeric_limits<typename Packed::value_type>::max();
    // The conversion cuts off the fraction, so the added half rounds to the nearest: 0.5 as a byte
    // gives 127.5 + 0.5 = 128.
    return Packed(glm::min(glm::vec4(1), glm::max(glm::vec4(0), values)) * FULL + 0.5f);
}

float area(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return glm::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

} // namespace

GlMesh::GlMesh() {
    const auto describe = [](shaders::Attribute attribute, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(PackedVertex),
                              reinterpret_cast<const void*>(offset));
    };
    bind();
    // The attribute pointers refer to the buffer bound at the time, so both binds have to come
    // before them.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.name());
    describe(shaders::POSITION, 2, GL_FLOAT, offsetof(PackedVertex, position));
    describe(shaders::UV, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    describe(shaders::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    describe(shaders::FRAME, 4, GL_UNSIGNED_SHORT, offsetof(PackedVertex, frame));
}

void GlMesh::upload(std::span<const Vertex> triangles) {
    pack(triangles);
    divideIntoRuns();
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_vertices).size_bytes()),
                 _vertices.data(), GL_DYNAMIC_DRAW);
}

void GlMesh::pack(std::span<const Vertex> triangles) {
    _vertices.clear();
    // One or two vertices left over at the end are dropped.
    for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
        const glm::vec2 low = glm::min(triangles[0].uv, glm::min(triangles[1].uv, triangles[2].uv));
        const glm::vec2 high = glm::max(triangles[0].uv, glm::max(triangles[1].uv, triangles[2].uv));
        const auto frame = normalised<glm::u16vec4>({low, high});
        for (const Vertex& vertex : triangles.first<3>())
            _vertices.push_back({vertex.position, vertex.uv, normalised<glm::u8vec4>(vertex.color), frame});
    }
}

void GlMesh::divideIntoRuns() {
    _runs.clear();
    float plainArea = 0;
    // Take a textured triangle, two shapes of area 1000 each and another textured one. At the
    // last, `plainArea` is 2000, so the plain run is popped and the first run grows to 12
    // vertices. With shapes of 2500 each, three runs remain. A plain run at the very start stays,
    // having no textured run before it.
    for (GLint first = 0; first < vertexCount(); first += 3) {
        const PackedVertex* corners = &_vertices[first];
        const bool textured = corners->frame.z > 0;

        // Too few shapes since the last frame: the textured run before them takes them in.
        if (textured && _runs.size() > 1 && !_runs.back().textured && plainArea < SMALLEST_PLAIN_AREA)
            _runs.pop_back();
        if (_runs.empty() || _runs.back().textured != textured)
            _runs.push_back({first, 0, textured});
        _runs.back().count = first + 3 - _runs.back().first;

        plainArea =
            textured ? 0 : plainArea + area(corners[0].position, corners[1].position, corners[2].position);
    }
}
