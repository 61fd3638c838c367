#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Numbers to text and back, the same in every locale.

// A real is written with the fewest digits that read back to the same value.
template <class Piece>
void append(std::string& text, const Piece& piece) {
    if constexpr (std::is_same_v<Piece, bool>) {
        text += piece ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<Piece> && !std::is_same_v<Piece, char>) {
        std::array<char, 32> digits;
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), piece).ptr;
        text += std::string_view(digits.data(), end);
    } else {
        text += piece;
    }
}

template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    (append(text, pieces), ...);
    return text;
}

std::string zeroPadded(long long number, std::size_t width);

// Without the white space at both ends.
std::string_view trim(std::string_view text);

// These two skip white space, then read as much as forms a number and ignore the rest. A real that a
// double cannot hold reads as infinity.
std::optional<int> parseLeadingInt(std::string_view text);
std::optional<double> parseLeadingReal(std::string_view text);

// Nothing but white space may surround the number.
std::optional<int> parseInt(std::string_view text);
