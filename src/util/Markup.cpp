/*
 * Scans the text from left to right, swapping each framed word for a tagged one and copying
 * everything else. The spelling that comes out is the caller's, not the one in the text.
 */
#include "util/Markup.h"

#include "platform/FontTag.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

constexpr std::string_view BEFORE_WORD = " \t\n\v\f\r^";
constexpr std::string_view AFTER_WORD = " \t\n\v\f\r,.$?!";

char toLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool startsWithFramedWord(std::string_view text, std::string_view word) {
    // The frame needs a character on both sides, so a word at the very start or end stays plain.
    return text.size() >= word.size() + 2 && BEFORE_WORD.find(text.front()) != std::string_view::npos &&
           AFTER_WORD.find(text[word.size() + 1]) != std::string_view::npos &&
           std::ranges::equal(text.substr(1, word.size()), word, {}, toLower, toLower);
}

} // namespace

std::string Markup::colorize(std::string_view text, std::string_view word, Color color) {
    std::string result;
    while (!text.empty()) {
        if (startsWithFramedWord(text, word)) {
            result += FontTag::wrap(word, color);
            // The closing character is used up as well, so in " food food " the second word has
            // lost its opening blank and stays plain.
            text.remove_prefix(word.size() + 2);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string Markup::colorizePlural(std::string_view text, std::string_view word, Color color) {
    // Neither pass takes the other's words, since an "s" is no closing character.
    return colorize(colorize(text, concat(word, "s"), color), word, color);
}
