#pragma once

#include "display/text/TextField.h"
#include "ui/widgets/GUIBase.h"

#include <string>

// The line in the title menu's corner that sums up the game in progress, as it stood when the line was shown.
class TimeDisplay final : public GUIBase {
public:
    TimeDisplay();

    void show(bool instant = false) override;

    // In game seconds, and the last wave beaten or -1. The game keeps both up to date.
    double time = 0;
    int wave = -1;

private:
    TweenGoals<Sprite> getShowValues() const override;
    std::string summary() const;

    TextField _textfield;
};
