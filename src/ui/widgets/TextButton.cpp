/*
 * Places a label to the right of an optional icon and keeps the click box fitted to both, because
 * setText measures from the label's x on every change.
 */
#include "ui/widgets/TextButton.h"

#include "platform/Strings.h"

namespace {

constexpr double ICON_WIDTH = 21;
constexpr double FADE_DURATION = 0.1;

} // namespace

TextButton::TextButton(std::string_view text, const ButtonStyle& style)
    : _textfield(FontSettings::getDefaultTextField(style.textSize, style.color, 200)),
      _padding(style.padding) {
    addChild(_textfield);
    if (!style.iconName.empty()) {
        addChild(_icon.emplace());
        _icon->renderer->drawTexturedRectFixedSize(style.iconName, style.iconOffset.x, style.iconOffset.y);
        _textfield.setX(style.iconOffset.x + ICON_WIDTH + style.iconPaddingX);
    }
    // Comes after the label has been moved, since the box's width starts from its x.
    setText(text);

    buttonMode = true;
    mouseChildren = false;
    _textfield.mouseEnabled = false;
    durationShow = durationHide = FADE_DURATION;
}

void TextButton::setText(std::string_view value) {
    _textfield.setText(concat(value, " "));
    // With an icon offset of 0 and the default gap of 7 the label starts at 28, so a text 100 wide
    // gives a width of 128 before the padding.
    Rectangle box{0, 0, _textfield.x() + _textfield.textWidth(), _textfield.textHeight()};
    box.inflate(_padding, _padding);
    setClickBox(box);
}

void TextButton::setVisible(bool value) {
    if (value == isWanted())
        return;
    if (value)
        show();
    else
        hide();
}
