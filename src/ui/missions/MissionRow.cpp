/*
 * Draws the line of one mission and puts it in its place, either at once with place or in a timed
 * sequence with animate. In that sequence the checkmarks of finished missions light up from 3 to 5
 * seconds, and the rows slide to their lines from 6 to 8.
 */
#include "ui/missions/MissionRow.h"

#include "display/tween/Tweens.h"
#include "effects/SoundManager.h"
#include "progress/missions/Mission.h"
#include "ui/widgets/FontSettings.h"
#include "util/settings/Settings.h"

namespace {

constexpr double DELAY = 3;
constexpr double DURATION = 2;
constexpr double OLD_CHECKMARK_ALPHA = 0.3;

double restingAlpha(const Mission& mission, bool inFocus) {
    if (mission.completedPreviously())
        return 0.4;
    return inFocus ? 1 : 0.6;
}

} // namespace

MissionRow::MissionRow(const Mission& shown)
    : mission(shown), _textfield(FontSettings::getDefaultTextField(22, FontSettings::MUTED, 400)) {
    _textfield.setText(Settings::getMissionDescription(mission.type) + " ");
    _textfield.setX(30);
    addChild(_textfield);

    _checkmark.renderer->drawTexturedRectFixedSize("checkmark-white", 0, 0);
    _checkmark.setY(3);
    _checkmark.setAlpha(0);
    addChild(_checkmark);
}

void MissionRow::place(int line) {
    // Goes first, as it sets the alpha to 1 and would otherwise undo the next line.
    focus();
    setAlpha(restingAlpha(mission, line == 0));
    setY(line * LINE_H);
}

void MissionRow::focus() {
    setAlpha(1);
    _checkmark.setAlpha(mission.completedPreviously() ? OLD_CHECKMARK_ALPHA : 0);
}

void MissionRow::animate(int line, bool completedNow) {
    const bool isDone = completedNow || mission.completedPreviously();
    if (mission.completedPreviously())
        Tweens::to(*this, DURATION, {{ALPHA, 0.5}}).ease(Easing::quadInOut).delay(DELAY);
    Tweens::to(_checkmark, DURATION, {{ALPHA, isDone ? 1.0 : 0.0}}).ease(Easing::quadInOut).delay(DELAY);
    // Starts one second after the fades above end, so the two alpha goals on the row do not
    // overlap. A mission finished just now rests at 1 and not at 0.4, because it is not marked as
    // done yet.
    Tweens::alongside(*this, DURATION, {{Y, line * LINE_H}, {ALPHA, restingAlpha(mission, completedNow)}})
        .ease(Easing::quadInOut)
        .delay(2 * DELAY);

    if (completedNow)
        Tweens::timer(*this, DELAY).onComplete([] { SoundManager::play(Sfx::mission_complete); });
}
