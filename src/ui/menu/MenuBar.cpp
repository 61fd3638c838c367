/*
 * Spreads a row of buttons over a given width, with equal gaps between them.
 */
#include "ui/menu/MenuBar.h"

#include "platform/Strings.h"

#include <algorithm>
#include <cmath>

MenuBar::MenuBar(std::initializer_list<Item> items, double totalWidth, double offsetX)
    : _totalWidth(totalWidth), _offsetX(offsetX) {
    visible = true;
    for (const Item& item : items) {
        BarTextButton& button = _buttons.emplace_back(
            item.label, ButtonStyle{.color = item.color, .iconName = item.iconName, .iconOffset = {0, 3}});
        button.index = numChildren();
        addChild(button);
        _buttonWidth += button.textWidth();
    }
}

void MenuBar::show(bool instant) {
    GUIBase::show(instant);
    for (BarTextButton& button : _buttons)
        button.show(instant);
}

void MenuBar::handleResize() {
    // Shrinks with the stage, but not below the buttons' own width. A total of 600 on a stage of
    // 500, with four buttons adding up to 400, gives gaps of 100 / 3.
    const double width = std::max(std::min(_totalWidth, stageSize().x), _buttonWidth);
    const double gap = (width - _buttonWidth) / static_cast<double>(_buttons.size() - 1);

    double left = _offsetX + (stageSize().x - width) / 2;
    for (BarTextButton& button : _buttons) {
        // Only the drawn position is cut to a whole number, so the fractions do not add up.
        button.setX(std::trunc(left));
        left += button.textWidth() + gap;
    }
    GUIBase::handleResize();
}

// The buttons' texts end in a space, which callers leave out. Null if no label matches.
BarTextButton* MenuBar::get(std::string_view label) {
    const auto found = std::ranges::find(_buttons, concat(label, " "), &BarTextButton::text);
    return found == _buttons.end() ? nullptr : &*found;
}
