#pragma once

#include "display/text/TextField.h"

// The interface's text fields, and the colours that several of its panels share.
struct FontSettings {
    static constexpr Color BRIGHT = 0xCBE2FF;
    static constexpr Color MUTED = 0xA1B3CA;

    static TextFormat getDefaultTextFormat(int size, Color color) { return {size, color}; }

    static TextField getDefaultTextField(int size = 72, Color color = 0xFFFFFF, int width = 100) {
        return TextField(getDefaultTextFormat(size, color), width);
    }

    static void setAlign(TextField& field, TextFormatAlign align) {
        TextFormat format = field.defaultTextFormat();
        format.align = align;
        field.setDefaultTextFormat(format);
    }
};
