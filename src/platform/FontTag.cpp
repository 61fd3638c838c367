/*
 * Writes and reads the colour markup in one fixed spelling: wrap() pads the decimal colour to the
 * same eight digits that find() cuts out again.
 */
#include "platform/FontTag.h"

#include "platform/Strings.h"

namespace {
constexpr std::string_view OPEN = "<font color=\"";
constexpr std::string_view COLOR_END = "\">";
constexpr std::string_view CLOSE = "</font>";
constexpr std::size_t COLOR_DIGITS = 8;
} // namespace

std::string FontTag::wrap(std::string_view word, Color color) {
    return concat(OPEN, zeroPadded(color, COLOR_DIGITS), COLOR_END, word, CLOSE);
}

std::optional<FontTag> FontTag::find(std::string_view text) {
    const std::size_t open = text.find(OPEN);
    // A failed search gives npos, and searching on from npos fails too, so testing the last result
    // covers all three.
    const std::size_t colorEnd = text.find(COLOR_END, open);
    const std::size_t close = text.find(CLOSE, colorEnd);
    if (close == std::string_view::npos)
        return std::nullopt;

    const std::size_t wordStart = colorEnd + COLOR_END.size();
    // Read as decimal: 08480091 becomes 8480091, which is 0x81655B. Digits that do not parse give
    // 0, black.
    const int color = parseLeadingInt(text.substr(open + OPEN.size(), COLOR_DIGITS)).value_or(0);
    return FontTag{text.substr(0, open), text.substr(wordStart, close - wordStart),
                   text.substr(close + CLOSE.size()), static_cast<Color>(color)};
}
