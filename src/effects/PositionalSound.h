#pragma once

#include "display/geometry/Point.h"

// What a sound needs to know of the camera.
class WorldView {
public:
    virtual ~WorldView() = default;

    // Turns the point from cells into world units, in place, and gives back where it lies on the stage.
    virtual Point gridToScreen(Point& grid) const = 0;
    virtual double zoom() const = 0;
};

struct SoundPosition {
    double volume = 1;
    double pan = 0;
};

// Places a sound by where on the screen it happens: panned to its side, and quieter beyond the edges or
// when the view is zoomed out. With no view, everything happens in the middle at full volume.
struct PositionalSound {
    static SoundPosition getPosition(double x, double y);

    static inline const WorldView* render = nullptr;
};
