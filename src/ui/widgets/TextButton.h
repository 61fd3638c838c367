#pragma once

#include "ui/widgets/FontSettings.h"
#include "ui/widgets/GUIBase.h"

#include <optional>
#include <string>
#include <string_view>

struct ButtonStyle;

// A label, perhaps with an icon, that takes clicks as a whole. Its owner does the listening.
class TextButton : public GUIBase {
public:
    // The usual margin of the click box around the label.
    static constexpr double PADDING = 20;

    TextButton(std::string_view text, const ButtonStyle& style);

    // Every label gets a blank on its end.
    const std::string& text() const { return _textfield.text(); }
    void setText(std::string_view value);
    double textWidth() const { return _textfield.textWidth(); }

    // Fades in or out, unless it is already there or on its way.
    void setVisible(bool value);

protected:
    TextField _textfield;
    std::optional<Renderable> _icon;

private:
    double _padding;
};

struct ButtonStyle {
    Color color;
    int textSize = 28;

    // An atlas frame to the left of the label, or nothing.
    std::string_view iconName = {};
    Point iconOffset = {};
    double iconPaddingX = 7;

    // How far the click box reaches beyond the label.
    double padding = TextButton::PADDING;
};
