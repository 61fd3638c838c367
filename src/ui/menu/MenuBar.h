#pragma once

#include "ui/widgets/BarTextButton.h"

#include <deque>
#include <initializer_list>
#include <string_view>

// A row of buttons, spread evenly across a width and centred on the stage.
class MenuBar final : public GUIBase {
public:
    struct Item {
        std::string_view label;
        Color color;
        std::string_view iconName = {};
    };

    MenuBar(std::initializer_list<Item> items, double totalWidth, double offsetX = 0);

    void show(bool instant = false) override;
    void handleResize() override;

    // Null for a label that no button has.
    BarTextButton* get(std::string_view label);
    BarTextButton& getIndex(int index) { return _buttons.at(static_cast<std::size_t>(index)); }

private:
    std::deque<BarTextButton> _buttons;
    double _buttonWidth = 0;
    double _totalWidth;
    double _offsetX;
};
