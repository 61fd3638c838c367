#pragma once

#include "display/renderers/Renderer.h"
#include "display/renderers/SpriteData.h"

#include <memory>
#include <vector>

// The renderer that every sprite starts with: a list of coloured and textured triangles, which goes to the
// GPU as one mesh whenever it has changed. The list fades with the sprite's own alpha, not with its parents'.
class RendererUniversal : public Renderer {
public:
    using Renderer::Renderer;

    // The material and the table of atlas frames are shared by all.
    static void init();
    static void shutdown();
    static void defineSprite(std::string_view name, const SpriteData& data, int sheetW, int sheetH);

    // All zeros for a name that was never defined.
    static const SpriteData& spriteData(std::string_view name);

    void validateBuffer() override;
    void render() override;
    std::optional<Rectangle> meshBounds() const override;

    void clearGraphics() override;
    void drawFilledRect(Color color, double alpha, double x, double y, double width, double height) override;
    void drawPolygon(Color color, double alpha, std::span<const double> coordinates) override;
    void drawFrame(std::string_view texture, double x, double y, int frameX) override;
    void drawTexturedRectOffset(std::string_view texture, double x, double y, double width, double height,
                                double offsetX) override;

    std::span<const Vertex> vertices() const { return {_buffer.data(), _vertexCount}; }

private:
    std::span<Vertex> appendVertices(std::size_t count);
    void appendRect(const Rectangle& area, const glm::vec4& color, const Rectangle& uv);
    void appendImage(const SpriteData& data, Rectangle area, double offsetX);

    // Only ever grows, so that redrawing allocates nothing.
    std::vector<Vertex> _buffer;
    std::size_t _vertexCount = 0;
    std::unique_ptr<Mesh> _mesh;
};
