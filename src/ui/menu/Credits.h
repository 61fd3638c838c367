#pragma once

#include "display/text/TextField.h"
#include "ui/widgets/GUIBase.h"

#include <deque>

// Who made the game. The lines slide in one after another at every showing.
class Credits final : public GUIBase {
public:
    Credits();

    void show(bool instant = false) override;
    void handleResize() override;

private:
    TextField& addLine(int row, std::string_view text, Color color);
    void handleClickName();

    std::deque<TextField> _texts;
};
