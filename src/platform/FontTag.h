#pragma once

#include "platform/Graphics.h"

#include <optional>
#include <string>
#include <string_view>

// The markup that colours a word inside a text: <font color="08480091">brown</font>, with the colour's
// decimal value in eight digits. Tags do not nest. The views point into the text that was searched.
struct FontTag {
    std::string_view before;
    std::string_view word;
    std::string_view after;
    Color color = 0;

    static std::string wrap(std::string_view word, Color color);

    // The first tag of the text, when it is a whole one.
    static std::optional<FontTag> find(std::string_view text);
};
