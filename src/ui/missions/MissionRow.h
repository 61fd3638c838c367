#pragma once

#include "display/Renderable.h"
#include "display/text/TextField.h"

class Mission;

// One line of the mission list: a checkmark, and what is to be done.
class MissionRow final : public Sprite {
public:
    static constexpr double LINE_H = 25;

    explicit MissionRow(const Mission& shown);

    // Lines are counted from the header's, which is where the mission in focus stands.
    void place(int line);
    void focus();

    // Its part in the celebration of a mission, which ends with it on the given line.
    void animate(int line, bool completedNow);

    const Mission& mission;

private:
    TextField _textfield;
    Renderable _checkmark;
};
