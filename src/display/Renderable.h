#pragma once

#include "display/Sprite.h"
#include "display/geometry/Rectangle.h"

// A sprite that is drawn, and that the pointer can hit once it has a click box. A plain sprite is only a
// container.
class Renderable : public Sprite {
public:
    void setClickBox(const Rectangle& box) { _clickBox = box; }
    const Rectangle& clickBox() const { return _clickBox; }

    // The edges of the click box do not count.
    bool isUnderPointer() const;

private:
    Rectangle _clickBox;
};
