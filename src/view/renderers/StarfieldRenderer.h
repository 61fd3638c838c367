#pragma once

#include "display/Renderable.h"

#include <vector>

// A disc of stars on a spiral, the same ones in every game. They fade in near the middle and shrink toward
// the rim. The picture follows the fields below only when it is rendered again.
class StarfieldRenderer final : public Renderable {
public:
    static constexpr double DEFAULT_RADIUS = 800;

    StarfieldRenderer();

    // Also turns the sprite back to where it started.
    void render();

    static Color getColor(int index);

    double radius = DEFAULT_RADIUS;

    // Moves every star outward, wrapping from the rim back to the middle.
    double movementOffset = 0;

    // A star's length along its ray, as a multiple of its size.
    double starStretch = 1;

    // In radians.
    double rotationOffset = 0;

private:
    struct Star {
        int slot;
        double size;
        Color color;
    };

    void renderStar(const Star& star);

    std::vector<Star> _stars;
};
