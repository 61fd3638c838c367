/*
 * Links sprites into a tree through plain pointers in both directions, and tells a sprite's
 * renderer when its placement or alpha changes. Destroying a sprite unlinks it from its parent and
 * leaves its children alive without one.
 */
#include "display/Sprite.h"

#include "display/Stage.h"
#include "display/renderers/RendererUniversal.h"

#include <algorithm>

Sprite::Sprite() : renderer(std::make_unique<RendererUniversal>(*this)) {}

Sprite::~Sprite() {
    if (_parent)
        std::erase(_parent->_children, this);
    for (Sprite* child : _children)
        child->_parent = nullptr;
}

void Sprite::setPosition(double newX, double newY) {
    setX(newX);
    setY(newY);
}

void Sprite::setScale(double horizontal, double vertical) {
    setScaleX(horizontal);
    setScaleY(vertical);
}

void Sprite::addChild(Sprite& child) {
    _children.push_back(&child);
    child._parent = this;
    // What the child inherits from its ancestors changes with its parent.
    child.renderer->invalidateTransform();
}

void Sprite::removeChild(Sprite& child) {
    if (const auto found = std::ranges::find(_children, &child); found != _children.end())
        _children.erase(found);
    child._parent = nullptr;
}

Sprite& Sprite::removeChildAt(int index) {
    // An index outside the list throws std::out_of_range; -1 does too, as the cast turns it into a
    // huge number.
    Sprite& child = *_children.at(static_cast<std::size_t>(index));
    removeChild(child);
    return child;
}

Sprite* Sprite::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

Stage* Sprite::stage() const {
    // The walk starts at the parent, so the stage itself gets null, as does a sprite without a
    // parent.
    Sprite* top = _parent;
    while (top && top->_parent)
        top = top->_parent;
    return dynamic_cast<Stage*>(top);
}

void Sprite::set(double& field, double value) {
    renderer->invalidateTransform();
    field = value;
}
