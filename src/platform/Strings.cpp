/*
 * Converts through to_chars and from_chars, which ignore the locale. The three parsers share
 * take(), which shortens the caller's view by what it read, and differ in whether they look at the
 * rest.
 */
#include "platform/Strings.h"

#include <limits>

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// Takes the number off the front of the text.
template <class Number>
std::optional<Number> take(std::string_view& text) {
    // Trimming both ends here is what lets parseInt() accept "12 " while any rest, as in "12px",
    // rejects the number.
    text = trim(text);
    // from_chars knows no plus sign, so it is skipped, except in "+-5", which would otherwise read
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // An int has no infinity, so one out of range gives nothing.
    if (error == std::errc::result_out_of_range && std::numeric_limits<Number>::has_infinity)
        number = std::numeric_limits<Number>::infinity();
    else if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

} // namespace

std::string zeroPadded(long long number, std::size_t width) {
    const std::string digits = concat(number);
    return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::optional<int> parseLeadingInt(std::string_view text) {
    return take<int>(text);
}

std::optional<double> parseLeadingReal(std::string_view text) {
    return take<double>(text);
}

std::optional<int> parseInt(std::string_view text) {
    const std::optional<int> number = take<int>(text);
    return text.empty() ? number : std::nullopt;
}
