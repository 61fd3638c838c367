#pragma once

#include "platform/Graphics.h"

#include <optional>

enum class TextFormatAlign { LEFT, RIGHT };

// The size is in stage units. The alignment is only remembered: every text starts at its field's origin.
struct TextFormat {
    int size = 0;
    Color color = 0;
    std::optional<TextFormatAlign> align = std::nullopt;
};
