#pragma once

#include "display/geometry/Point.h"
#include "display/geometry/Rectangle.h"
#include "display/geometry/Vector.h"
#include "platform/Graphics.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

class Sprite;

// A sprite's link to the screen. It caches the sprite's transforms, in single precision and as of the last
// drawn frame, and takes its drawing calls, which this base ignores.
//
// Whenever a renderer is stale, so is every renderer below it.
class Renderer {
public:
    // Asks for an atlas frame's own width or height.
    static constexpr double OWN_SIZE = -1;

    explicit Renderer(Sprite& sprite) : _sprite(sprite) {}
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer() = default;

    void invalidateTransform();

    // The parent has to be valid already.
    void validateTransform();

    bool dirtyTransform() const { return _dirtyTransform; }
    const glm::mat4& sceneTransform() const { return _sceneTransform; }
    float sceneAlpha() const { return _sceneAlpha; }

    // A transform that cannot be inverted takes every stage point to not-a-number.
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The pointer in the sprite's space. Off the stage, these keep their last answer.
    double getMouseX();
    double getMouseY();

    void invalidateBuffer() { _dirtyBuffer = true; }
    virtual void validateBuffer() { _dirtyBuffer = false; }
    virtual void render() {}

    // Nothing while there is nothing to draw.
    virtual std::optional<Rectangle> meshBounds() const { return std::nullopt; }

    // What is drawn stays until it is cleared. A polygon is a triangle strip, given as x0, y0, x1, y1...
    virtual void clearGraphics() {}
    virtual void drawFilledRect(Color, double /*alpha*/, double /*x*/, double /*y*/, double /*width*/,
                                double /*height*/) {}
    virtual void drawPolygon(Color, double /*alpha*/, std::span<const double> /*coordinates*/) {}

    // The same strip. The triangles that the indices list are the strip's own, so they are not needed.
    virtual void drawPolygonD(Color color, const Vector<double>& vertices, const Vector<int>& indices,
                              double alpha);

    // The corners come in strip order: the first two share an edge, and so do the last two.
    void drawQuad(Color color, double alpha, const std::array<Point, 4>& corners);

    // drawFrame places one cell of a strip by its anchor; the others place an image by its top-left corner.
    virtual void drawFrame(std::string_view /*texture*/, double /*x*/, double /*y*/, int /*frameX*/) {}
    virtual void drawTexturedRectOffset(std::string_view /*texture*/, double /*x*/, double /*y*/,
                                        double /*width*/, double /*height*/, double /*offsetX*/) {}
    void drawTexturedRect(std::string_view texture, double x, double y, double width, double height);
    void drawTexturedRectFixedSize(std::string_view texture, double x, double y);

protected:
    static glm::vec4 toVector(Color color, double alpha);

    const Sprite& sprite() const { return _sprite; }
    void validateBufferIfDirty();

private:
    void updateMousePosition();

    Sprite& _sprite;
    bool _dirtyTransform = true;
    bool _dirtyBuffer = true;
    glm::mat4 _sceneTransform{1};
    glm::mat4 _inverseSceneTransform{1};
    float _sceneAlpha = 1;
    Point _touchLocal;
};
