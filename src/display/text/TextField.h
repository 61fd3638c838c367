#pragma once

#include "display/Renderable.h"
#include "display/text/TextFormat.h"

#include <string>
#include <string_view>

class RendererTextfield;

// A text in one format, placed by the top-left corner of its first line. It never wraps, whatever its
// width. Unlike shapes and images, it fades with its parents.
class TextField : public Renderable {
public:
    explicit TextField(const TextFormat& format, int width = 0);

    const std::string& text() const { return _text; }
    void setText(std::string_view newText);

    // Font tags colour words in any text, so this is the same text.
    const std::string& htmlText() const { return text(); }
    void setHtmlText(std::string_view newText) { setText(newText); }

    const TextFormat& defaultTextFormat() const { return _format; }
    void setDefaultTextFormat(const TextFormat& format);

    int width() const { return _width; }
    void setWidth(int newWidth);

    double textWidth() const;
    double textHeight() const;

private:
    std::string _text;
    TextFormat _format;
    int _width;
    RendererTextfield& _rendererTextField;
};
