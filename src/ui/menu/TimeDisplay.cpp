/*
 * Writes the game's mode, time and wave into a line that slides in from the left, and reads time
 * and wave anew only when show runs.
 */
#include "ui/menu/TimeDisplay.h"

#include "display/geometry/Math.h"
#include "platform/Strings.h"
#include "ui/widgets/FontSettings.h"
#include "util/settings/Settings.h"

namespace {

constexpr double HOME_X = 20;
constexpr double START_X = -50;

// Anything shorter is not worth calling a game.
constexpr double SHORTEST_GAME = 2;

} // namespace

TimeDisplay::TimeDisplay() : _textfield(FontSettings::getDefaultTextField(16, 0x898A8C, 200)) {
    addChild(_textfield);
    setPosition(HOME_X, 1);
    show(true);
}

void TimeDisplay::show(bool instant) {
    GUIBase::show(instant);
    if (!instant)
        setX(START_X);
    _textfield.setText(summary());
}

TweenGoals<Sprite> TimeDisplay::getShowValues() const {
    return {{X, HOME_X}, {ALPHA, 1}};
}

std::string TimeDisplay::summary() const {
    if (time <= SHORTEST_GAME)
        return "";

    // 125.7 seconds are cut to 125 and read 02:05. Minutes run on past 59, so 4500 seconds read
    // 75:00.
    const int seconds = floorToInt(time);
    std::string text =
        concat("\n", Settings::getGameModeName(Settings::GAME_MODE),
               ", time played: ", zeroPadded(seconds / 60, 2), ":", zeroPadded(seconds % 60, 2), " ");
    // Waves count from 0 here and from 1 for the player, and -1 leaves this part out.
    if (wave >= 0)
        text += concat("(wave: ", wave + 1, ") ");
    return text;
}
