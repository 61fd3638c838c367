/*
 * Tests the pointer's position against the sprite's click box; an empty box is never hit.
 */
#include "display/Renderable.h"

bool Renderable::isUnderPointer() const {
    if (_clickBox.isEmpty())
        return false;
    const Point local{mouseX(), mouseY()};
    return local.x > _clickBox.left() && local.x < _clickBox.right() && local.y > _clickBox.top() &&
           local.y < _clickBox.bottom();
}
