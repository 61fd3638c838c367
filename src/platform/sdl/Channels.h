#pragma once

#include "platform/Graphics.h"

// Red, green, blue and alpha, each from 0 to 1.
inline glm::vec4 channels(Color color, float alpha) {
    return {glm::vec3(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF) / 255.0f, alpha};
}
