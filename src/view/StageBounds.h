#pragma once

#include "display/geometry/Point.h"
#include "util/settings/Settings.h"

// Whether a point is on the stage, or no farther than the margin beyond any edge of it.
inline bool isNearStage(Point point, double margin) {
    return point.x >= -margin && point.x <= Settings::STAGE_W + margin && point.y >= -margin &&
           point.y <= Settings::STAGE_H + margin;
}
