/*
 * Holds a cost in three resources, which can be summed or looked up by type; types outside a price
 * count as 0.
 */
#pragma once

#include "util/Enumerations.h"

// What it takes to build a room.
struct Price {
    int food = 0;
    int material = 0;
    int energy = 0;

    int total() const { return food + material + energy; }

    int of(Resource type) const {
        switch (type) {
        case Resource::food: return food;
        case Resource::material: return material;
        case Resource::energy: return energy;
        default: return 0;
        }
    }
};
