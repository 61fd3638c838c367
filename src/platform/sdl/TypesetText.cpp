#include "platform/sdl/TypesetText.h"

#include "platform/FontTag.h"
#include "platform/sdl/Channels.h"
#include "platform/sdl/Typeface.h"

#include <algorithm>

namespace {

// In ems. The blank is wider than the font's own, to match the gap that layouts leave between fields.
constexpr float LINE_HEIGHT = 1.15f;
constexpr float BLANK_WIDTH = 0.29f;

// Layouts centre the lower-case letters half an em below a field's origin, and a field sets its text
// this many units below that origin.
constexpr float FIELD_INSET = 1.8f;

} // namespace

void TypesetText::generate(std::string_view text, int fontSize, const glm::vec4& color) {
    _text = text;
    _color = color;
    _size = static_cast<float>(fontSize) / FONT_UNITS;
    _width = 0;
    _height = _text.empty() ? 0 : LINE_HEIGHT * _size;
    _words.clear();

    glm::vec2 pen(0, (1 + _typeface.lowerCaseHeight()) / 2 * _size - FIELD_INSET);
    std::string_view rest = _text;
    while (const std::optional<FontTag> tag = FontTag::find(rest)) {
        write(tag->before, color, pen);
        write(tag->word, channels(tag->color, color.a), pen);
        rest = tag->after;
    }
    write(rest, color, pen);
}

void TypesetText::write(std::string_view run, const glm::vec4& color, glm::vec2& pen) {
    while (!run.empty()) {
        const std::string_view word = run.substr(0, run.find_first_of(" \n"));
        if (!word.empty()) {
            _words.push_back({word, pen, color});
            pen.x += _typeface.width(word) * _size;
            _width = std::max(_width, pen.x);
        } else if (run.front() == ' ') {
            pen.x += BLANK_WIDTH * _size;
        } else {
            pen = {0, pen.y + LINE_HEIGHT * _size};
            _height += LINE_HEIGHT * _size;
        }
        run.remove_prefix(std::max<std::size_t>(word.size(), 1));
    }
}
