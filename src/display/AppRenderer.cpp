/*
 * Draws the game's tree and then the interface's, handing out increasing depths from one counter
 * that restarts with each Render. RenderBounds is a separate walk that outlines click boxes and
 * meshes, using the transforms as they stand without validating them.
 */
#include "display/AppRenderer.h"

#include "display/Renderable.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace {

constexpr int DEPTH_STEP = 10;
constexpr float ORIGIN_RADIUS = 10;
constexpr glm::vec3 GREEN{0, 1, 0};
constexpr glm::vec3 YELLOW{1, 1, 0};
constexpr glm::vec3 MAGENTA{1, 0, 1};

} // namespace

void AppRenderer::Render(const Sprite& game, const Sprite& gui) {
    _z = 0;
    RenderSprite(game);
    RenderSprite(gui);
}

void AppRenderer::RenderSprite(const Sprite& sprite) {
    if (!sprite.visible)
        return;
    // Setting a sprite's alpha also invalidates its transform, so the scene alpha is read only
    // after this.
    sprite.renderer->validateTransform();
    if (sprite.renderer->sceneAlpha() <= 0)
        return;

    if (dynamic_cast<const Renderable*>(&sprite))
        sprite.renderer->render();
    for (const Sprite* child : sprite.children())
        RenderSprite(*child);
}

glm::mat4 AppRenderer::RenderZ() {
    return glm::translate(glm::mat4(1), glm::vec3(0, 0, DEPTH_STEP * _z++));
}

void AppRenderer::RenderBounds(const Sprite& sprite, BoundsOverlay& overlay) {
    if (!sprite.visible)
        return;
    for (const Sprite* child : sprite.children())
        RenderBounds(*child, overlay);

    const glm::mat4& matrix = sprite.renderer->sceneTransform();
    const auto* renderable = dynamic_cast<const Renderable*>(&sprite);
    if (renderable && !renderable->clickBox().isEmpty())
        overlay.drawWireBox(matrix, renderable->clickBox(), GREEN);

    if (const std::optional<Rectangle> bounds = sprite.renderer->meshBounds()) {
        // The outline shows opacity: yellow at alpha 0, magenta at 1, and (1, 0.5, 0.5) halfway.
        // Transparent sprites are therefore outlined too.
        const glm::vec3 color = glm::mix(YELLOW, MAGENTA, sprite.renderer->sceneAlpha());
        overlay.drawWireBox(matrix, *bounds, color);
        overlay.drawSphere(matrix, ORIGIN_RADIUS, color);
    }
}
