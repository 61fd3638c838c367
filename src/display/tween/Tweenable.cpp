/*
 * Ends an object's tweens in its destructor, before their field pointers dangle.
 */
#include "display/tween/Tweenable.h"

#include "display/tween/Tweens.h"

Tweenable::~Tweenable() {
    if (_id != 0)
        Tweens::forget(*this);
}
