#pragma once

#include "display/geometry/Point.h"
#include "util/settings/Settings.h"

// Where a point of the floor appears among the upright things: turned with the view, and squashed to half
// its height. It takes cells to world units.
struct Projection {
    static constexpr double PERSPECTIVE = 0.5;

    Point toCanvas(Point grid) const {
        return {origin.x + (sin * grid.x - cos * grid.y) * Settings::GRID_SIZE,
                (origin.y + (sin * grid.y + cos * grid.x) * Settings::GRID_SIZE) * PERSPECTIVE};
    }

    Point origin;
    double sin = 0;
    double cos = 1;
};
