#pragma once

#include "display/Renderable.h"

// A shaded hexagonal ring that can be bent into the shape of a monolith. The picture follows the fields only
// when it is rendered again.
class HexagonMonolith final : public Renderable {
public:
    void render();

    double innerRadius = 150;
    double outerRadius = 30;
    double stretchY = 0.867;

    // Pushes the upper corners up and the lower ones down.
    double offsetY = 15;

    // 0 is a regular ring, and 1 a slab.
    double monolithRatio = 0;

    // Added to every channel, so 255 turns it white.
    double colorOffset = 0;

private:
    // Corners, and the segments that start at them, are counted clockwise from the top.
    Point getCorner(int index, double radius) const;
    Color getColor(int segment) const;
};
