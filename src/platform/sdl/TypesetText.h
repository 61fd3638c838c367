#pragma once

#include "platform/Graphics.h"

#include <string>
#include <vector>

class Typeface;

// A text broken into words, each with its place and colour. It measures, and leaves the drawing to
// whoever derives from it.
class TypesetText : public TextObject {
public:
    // The pen is where the word's baseline starts, with y downward from the top of the first line.
    struct Word {
        std::string_view letters;
        glm::vec2 pen;
        glm::vec4 color;
    };

    explicit TypesetText(Typeface& typeface) : _typeface(typeface) {}
    TypesetText(const TypesetText&) = delete;
    TypesetText& operator=(const TypesetText&) = delete;

    void generate(std::string_view text, int fontSize, const glm::vec4& color) override;
    float textWidth() const override { return _width; }
    float meshHeight() const override { return _height; }

    // As it was given, markup included.
    const std::string& text() const { return _text; }
    const glm::vec4& color() const { return _color; }

    // In units of length.
    float size() const { return _size; }
    std::span<const Word> words() const { return _words; }

protected:
    Typeface& typeface() const { return _typeface; }

private:
    void write(std::string_view run, const glm::vec4& color, glm::vec2& pen);

    Typeface& _typeface;
    std::string _text;
    glm::vec4 _color{1};
    float _size = 0;
    float _width = 0;
    float _height = 0;
    std::vector<Word> _words;
};
