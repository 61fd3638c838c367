#pragma once

#include "display/Sprite.h"

// The root of the display tree. It hears every pointer and touch event, and remembers where the main
// pointer last was, in stage units from the top-left corner of the screen.
class Stage : public Sprite {
public:
    double mouseX() const override { return pointer.x; }
    double mouseY() const override { return pointer.y; }

    Point pointer;
};
