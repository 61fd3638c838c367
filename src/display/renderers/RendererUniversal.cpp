/*
 * Turns drawing calls into triangles in a list in memory, and uploads that list to a mesh when it
 * is next rendered. Each drawing call goes through appendVertices(), which marks the buffer dirty,
 * so many calls between two frames cost one upload. Nothing is drawn until init() has loaded the
 * shared material. Frames must be defined before they are used, because their texture coordinates
 * are worked out at the drawing call and stay as they were.
 */
#include "display/renderers/RendererUniversal.h"

#include "display/AppRenderer.h"
#include "display/Sprite.h"
#include "platform/Platform.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace {

// Together with std::equal_to<>, this lets find() take a string_view without building a
// std::string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

std::unordered_map<std::string, SpriteData, NameHash, std::equal_to<>> sprites;
// Starts at 1 so that texture coordinates never divide by zero before the first frame is defined.
Point sheetSize{1, 1};
const Material* material = nullptr;

} // namespace

void RendererUniversal::init() {
    material = platform().graphics().loadMaterial("UniversalMaterial");
}

void RendererUniversal::shutdown() {
    material = nullptr;
    sprites.clear();
}

void RendererUniversal::defineSprite(std::string_view name, const SpriteData& data, int sheetW, int sheetH) {
    // A name defined twice keeps its first data, while the sheet size is the last one given and
    // serves all frames.
    sprites.emplace(name, data);
    sheetSize = {static_cast<double>(sheetW), static_cast<double>(sheetH)};
}

const SpriteData& RendererUniversal::spriteData(std::string_view name) {
    // Static, because the caller receives a reference to it.
    static constexpr SpriteData UNDEFINED;
    const auto found = sprites.find(name);
    return found == sprites.end() ? UNDEFINED : found->second;
}

void RendererUniversal::validateBuffer() {
    Renderer::validateBuffer();
    // An empty list leaves the old mesh as it was; render() tests the same count and does not draw
    // it.
    if (_vertexCount == 0)
        return;
    if (!_mesh)
        _mesh = platform().graphics().createMesh();
    _mesh->upload(vertices());
}

void RendererUniversal::render() {
    validateBufferIfDirty();
    if (_vertexCount == 0 || !material)
        return;
    // The mesh exists by now: appending vertices marks the buffer dirty, and validating a list
    // that is not empty creates it.
    platform().graphics().draw(*_mesh, sceneTransform() * AppRenderer::RenderZ(), *material,
                               static_cast<float>(sprite().alpha()));
}

std::optional<Rectangle> RendererUniversal::meshBounds() const {
    // Starts from nothing rather than from a zero rectangle, which would pull the origin into the
    // bounds.
    std::optional<Rectangle> bounds;
    for (const Vertex& vertex : vertices()) {
        const Rectangle point{vertex.position.x, vertex.position.y};
        bounds = bounds ? bounds->unionWith(point) : point;
    }
    return bounds;
}

void RendererUniversal::clearGraphics() {
    _vertexCount = 0;
    invalidateBuffer();
}

void RendererUniversal::drawFilledRect(Color color, double alpha, double x, double y, double width,
                                       double height) {
    appendRect({x, y, width, height}, toVector(color, alpha), {});
}

void RendererUniversal::drawPolygon(Color color, double alpha, std::span<const double> coordinates) {
    const std::size_t points = coordinates.size() / 2;
    // A strip of 4 points gives 2 triangles, from points 0 1 2 and 1 2 3. The test also keeps the
    // unsigned subtraction from wrapping below zero.
    const std::size_t triangles = points < 3 ? 0 : points - 2;
    const glm::vec4 tint = toVector(color, alpha);

    auto out = appendVertices(3 * triangles).begin();
    for (std::size_t first = 0; first < triangles; ++first)
        for (std::size_t point = first; point < first + 3; ++point)
            *out++ = {{coordinates[2 * point], coordinates[2 * point + 1]}, tint, {0, 0}};
}

void RendererUniversal::drawFrame(std::string_view texture, double x, double y, int frameX) {
    const SpriteData& data = spriteData(texture);
    const double width = data.frameW;
    const double height = data.frameH;
    // The offset is in drawn units: cell 3 of a strip with cells 20 wide starts at 60.
    appendImage(data, {x + data.offsetX, y + data.offsetY, width, height}, frameX * width);
}

void RendererUniversal::drawTexturedRectOffset(std::string_view texture, double x, double y, double width,
                                               double height, double offsetX) {
    appendImage(spriteData(texture), {x, y, width, height}, offsetX);
}

std::span<Vertex> RendererUniversal::appendVertices(std::size_t count) {
    invalidateBuffer();
    const std::size_t first = _vertexCount;
    _vertexCount += count;
    if (_vertexCount > _buffer.size())
        _buffer.resize(2 * _vertexCount);
    // The span points into the buffer, so it holds only until the next append, which may move the
    // storage.
    return {_buffer.data() + first, count};
}

void RendererUniversal::appendRect(const Rectangle& area, const glm::vec4& color, const Rectangle& uv) {
    const std::span<Vertex> out = appendVertices(6);
    out[0] = {{area.left(), area.top()}, color, {uv.left(), uv.top()}};
    out[1] = out[4] = {{area.right(), area.top()}, color, {uv.right(), uv.top()}};
    out[2] = out[3] = {{area.left(), area.bottom()}, color, {uv.left(), uv.bottom()}};
    out[5] = {{area.right(), area.bottom()}, color, {uv.right(), uv.bottom()}};
}

void RendererUniversal::appendImage(const SpriteData& data, Rectangle area, double offsetX) {
    if (area.width == OWN_SIZE)
        area.width = data.width;
    if (area.height == OWN_SIZE)
        area.height = data.height;

    // Offsets and sizes are in drawn units, and a doubled image has two texels to each. At x = 100
    // on a sheet 1000 wide, an offset of 20 gives (100 + 40) / 1000 = 0.14.
    const double texels = data.doubled ? 2 : 1;
    const Rectangle uv{(data.x + texels * offsetX) / sheetSize.x, data.y / sheetSize.y,
                       texels * area.width / sheetSize.x, texels * area.height / sheetSize.y};
    appendRect(area, glm::vec4(1), uv);
}
