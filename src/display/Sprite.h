#pragma once

#include "display/events/EventDispatcher.h"
#include "display/geometry/Point.h"
#include "display/renderers/Renderer.h"

#include <memory>
#include <vector>

class Stage;

// A node of the display tree. Positions are in the parent's space, with y downward; rotation is in degrees,
// clockwise. Children are drawn over their parent, later ones over earlier ones.
//
// The tree does not own its nodes: a sprite is a member of whatever made it, and leaves the tree when it is
// destroyed. It must be removed from one parent before it is added to another.
class Sprite : public EventDispatcher {
    double _x = 0;
    double _y = 0;
    double _rotation = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _alpha = 1;

public:
    // The fields that a tween can animate.
    static constexpr auto X = &Sprite::_x;
    static constexpr auto Y = &Sprite::_y;
    static constexpr auto ROTATION = &Sprite::_rotation;
    static constexpr auto SCALE_X = &Sprite::_scaleX;
    static constexpr auto SCALE_Y = &Sprite::_scaleY;
    static constexpr auto ALPHA = &Sprite::_alpha;

    Sprite();
    ~Sprite() override;

    double x() const { return _x; }
    double y() const { return _y; }
    double rotation() const { return _rotation; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double alpha() const { return _alpha; }

    void setX(double value) { set(_x, value); }
    void setY(double value) { set(_y, value); }
    void setRotation(double value) { set(_rotation, value); }
    void setScaleX(double value) { set(_scaleX, value); }
    void setScaleY(double value) { set(_scaleY, value); }
    void setAlpha(double value) { set(_alpha, value); }
    void setPosition(double newX, double newY);
    void setScale(double horizontal, double vertical);

    void addChild(Sprite& child);
    void removeChild(Sprite& child);
    Sprite& removeChildAt(int index);

    // Null outside the list.
    Sprite* getChildAt(int index) const;
    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::vector<Sprite*>& children() const { return _children; }
    Sprite* parent() const { return _parent; }

    // Null for a sprite that does not hang below the stage.
    Stage* stage() const;

    // These go by where the sprite was last drawn, not by where it has been moved since.
    Point localToGlobal(Point local) const { return renderer->localToGlobal(local); }
    Point globalToLocal(Point global) const { return renderer->globalToLocal(global); }
    virtual double mouseX() const { return renderer->getMouseX(); }
    virtual double mouseY() const { return renderer->getMouseY(); }

    template <class Kind, class... Arguments>
    Kind& replaceRenderer(Arguments&... arguments) {
        renderer->invalidateTransform();
        renderer = std::make_unique<Kind>(arguments...);
        return static_cast<Kind&>(*renderer);
    }

    std::unique_ptr<Renderer> renderer;
    bool visible = true;
    bool buttonMode = false;

    // Switched off, these hide the whole subtree from the pointer, or only the children.
    bool mouseEnabled = true;
    bool mouseChildren = true;

private:
    void set(double& field, double value);

    Sprite* _parent = nullptr;
    std::vector<Sprite*> _children;
};
