/*
 * Holds a text and its format, and marks the renderer's buffer stale on a change, so the layout
 * waits until the text is next measured or drawn.
 */
#include "display/text/TextField.h"

#include "display/text/RendererTextfield.h"

TextField::TextField(const TextFormat& format, int width)
    : _format(format), _width(width), _rendererTextField(replaceRenderer<RendererTextfield>(*this)) {}

void TextField::setText(std::string_view newText) {
    // Setting the same text again keeps the layout and costs only a comparison.
    if (newText == _text)
        return;
    _text = newText;
    renderer->invalidateBuffer();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    _format = format;
    renderer->invalidateBuffer();
}

void TextField::setWidth(int newWidth) {
    _width = newWidth;
    renderer->invalidateBuffer();
}

double TextField::textWidth() const {
    return _rendererTextField.getTextWidth();
}

double TextField::textHeight() const {
    return _rendererTextField.getTextHeight();
}
