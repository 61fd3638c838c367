#pragma once

#include "platform/Graphics.h"

#include <string>
#include <string_view>

// Colours words in a message by wrapping them in font tags.
//
// A word is found in any case, but only between white space and either white space or a closing punctuation
// mark, and those two characters go with it. Whoever lays the message out leaves gaps in their place.
struct Markup {
    static std::string colorize(std::string_view text, std::string_view word, Color color);

    // The word with an "s" on its end too.
    static std::string colorizePlural(std::string_view text, std::string_view word, Color color);
};
