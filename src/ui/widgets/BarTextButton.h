#pragma once

#include "ui/widgets/TextButton.h"

// A button in a row of them. They slide in from the right one after another.
class BarTextButton : public TextButton {
public:
    using TextButton::TextButton;

    void show(bool instant = false) override;

    // A disabled button is dimmed from its next showing on. It still gets clicks, for its owner to ignore.
    bool enabled() const { return _enabled; }
    void setEnabled(bool value) { buttonMode = _enabled = value; }

    // Its place in the row.
    int index = 0;

private:
    void slideIn(Sprite& part, double homeX, bool instant);

    bool _enabled = true;
};
