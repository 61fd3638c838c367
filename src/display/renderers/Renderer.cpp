/*
 * Combines each sprite's position, rotation, scale and alpha with the cached results of its
 * parent, and converts points between sprite and stage space. A change marks the whole subtree
 * stale, and validateTransform() then has to run from the parents down, because it reads the
 * parent's cache without checking it. Point conversions use the cached matrices as they are and
 * refresh nothing. The drawing helpers reduce quads and textured rectangles to the virtual calls
 * that subclasses override.
 */
#include "display/renderers/Renderer.h"

#include "display/Stage.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <limits>

namespace {

Point transformPoint(const glm::mat4& matrix, Point point) {
    const glm::vec4 mapped = matrix * glm::vec4(point.x, point.y, 0, 1);
    return {mapped.x, mapped.y};
}

glm::mat4 localTransform(const Sprite& sprite) {
    // The product applies from the right: a point is scaled first, then turned about the sprite's
    // origin, then moved.
    const glm::mat4 moved = glm::translate(glm::mat4(1), glm::vec3(sprite.x(), sprite.y(), 0));
    const glm::mat4 turned =
        glm::rotate(moved, static_cast<float>(glm::radians(sprite.rotation())), glm::vec3(0, 0, 1));
    return glm::scale(turned, glm::vec3(sprite.scaleX(), sprite.scaleY(), 1));
}

glm::mat4 inverseOrNan(const glm::mat4& matrix) {
    // A scale of 0 on either axis makes this determinant 0, and there is no inverse. Not-a-number
    // fails every ordered comparison, so a point mapped that way lies in no rectangle.
    const bool flat = matrix[0][0] * matrix[1][1] == matrix[0][1] * matrix[1][0];
    return flat ? glm::mat4(std::numeric_limits<float>::quiet_NaN()) : glm::inverse(matrix);
}

} // namespace

void Renderer::invalidateTransform() {
    // Everything below is stale already, so several changes before the next validation walk the
    // subtree only once.
    if (_dirtyTransform)
        return;
    _dirtyTransform = true;
    for (const Sprite* child : _sprite.children())
        child->renderer->invalidateTransform();
}

void Renderer::validateTransform() {
    if (!_dirtyTransform)
        return;

    const Renderer* above = _sprite.parent() ? _sprite.parent()->renderer.get() : nullptr;
    _sceneAlpha = static_cast<float>(_sprite.alpha() * (above ? above->_sceneAlpha : 1));
    _sceneTransform = above ? above->_sceneTransform * localTransform(_sprite) : localTransform(_sprite);
    _inverseSceneTransform = inverseOrNan(_sceneTransform);
    _dirtyTransform = false;
}

Point Renderer::localToGlobal(Point local) const {
    return transformPoint(_sceneTransform, local);
}

Point Renderer::globalToLocal(Point global) const {
    return transformPoint(_inverseSceneTransform, global);
}

double Renderer::getMouseX() {
    updateMousePosition();
    return _touchLocal.x;
}

double Renderer::getMouseY() {
    updateMousePosition();
    return _touchLocal.y;
}

void Renderer::drawPolygonD(Color color, const Vector<double>& vertices, const Vector<int>& /*indices*/,
                            double alpha) {
    drawPolygon(color, alpha, vertices.elements());
}

void Renderer::drawQuad(Color color, double alpha, const std::array<Point, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    drawPolygon(color, alpha, std::array{a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y});
}

void Renderer::drawTexturedRect(std::string_view texture, double x, double y, double width, double height) {
    drawTexturedRectOffset(texture, x, y, width, height, 0);
}

void Renderer::drawTexturedRectFixedSize(std::string_view texture, double x, double y) {
    drawTexturedRectOffset(texture, x, y, OWN_SIZE, OWN_SIZE, 0);
}

glm::vec4 Renderer::toVector(Color color, double alpha) {
    // Red is the highest of the three bytes: 0xFF8000 gives about (1, 0.502, 0), with alpha passed
    // through.
    return {glm::vec3((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF) / 255.f, alpha};
}

void Renderer::validateBufferIfDirty() {
    if (_dirtyBuffer)
        validateBuffer();
}

void Renderer::updateMousePosition() {
    if (const Stage* stage = _sprite.stage())
        _touchLocal = globalToLocal(stage->pointer);
}
