#pragma once

#include "ui/widgets/BarTextButton.h"

#include <functional>
#include <string>
#include <string_view>

// What one row of the options does.
struct Option {
    std::string_view text;

    // The name of the setting that the row shows, and whether a tap flips it.
    std::string_view key;
    bool doToggle = false;
    std::function<void()> callb;

    // The row has no value, and acts only once it has been held for two seconds.
    bool requireHold = false;

    // In place of "on" and "off".
    std::function<std::string()> labelCallb = {};
};

// A label and its value, in a grid of two columns that is filled row by row.
class OptionsRow final : public BarTextButton {
public:
    OptionsRow(int gridIndex, Option option);

    // The panel's own fade hides its rows.
    void hide(bool) override {}

    void updateText();
    double homeX() const;

    // It has its line to itself.
    bool centered = false;

private:
    void handleMouseDown();
    void handleClick();
    void handleMouseUp();
    void handleHoldComplete();

    // The setting that the key names.
    bool getValue() const;
    void toggleValue();

    Option _option;
    TextField _valuelabel;

    // Runs up to two seconds while the row is held.
    double _progress = 0;
};
