#pragma once

#include "display/geometry/Rectangle.h"
#include "platform/Graphics.h"

class Sprite;

// Where a development tool has the outlines of click boxes and meshes drawn.
class BoundsOverlay {
public:
    virtual ~BoundsOverlay() = default;
    virtual void drawWireBox(const glm::mat4& matrix, const Rectangle& box, const glm::vec3& color) = 0;
    virtual void drawSphere(const glm::mat4& matrix, float radius, const glm::vec3& color) = 0;
};

// Walks the display tree once a frame, parents before children, bringing transforms up to date and letting
// each renderable draw itself. What is invisible or wholly transparent is skipped with all below it.
class AppRenderer {
public:
    static void Render(const Sprite& game, const Sprite& gui);
    static void RenderSprite(const Sprite& sprite);

    // The depth for the next mesh of this frame, one step nearer than the last.
    static glm::mat4 RenderZ();

    static void RenderBounds(const Sprite& sprite, BoundsOverlay& overlay);

private:
    static inline int _z = 0;
};
