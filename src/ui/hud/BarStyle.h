#pragma once

#include "platform/Graphics.h"

// The look that the bars along the top and the bottom of the screen share.
struct BarStyle {
    static constexpr Color COLOR = 0x000000;
    static constexpr double ALPHA = 0.6;
    static constexpr double SELECTED_ALPHA = 0.3;

    // Where the panels along the top go to be out of sight.
    static constexpr double ABOVE_SCREEN = -135;
};
