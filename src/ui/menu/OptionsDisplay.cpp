/*
 * Builds the panel of options and carries out what its rows do. A click on a toggle goes to the
 * row, which flips the setting named by its key and then calls back here, so a handler finds the
 * new value in place. The panel itself appears at once, while its rows slide in one by one. The
 * screen scale is stored only as a factor, and its place in SCALES is looked up each time.
 */
#include "ui/menu/OptionsDisplay.h"

#include "display/Lib.h"
#include "display/Stage.h"
#include "effects/SoundManager.h"
#include "progress/GameCenter.h"
#include "progress/SaveManager.h"
#include "progress/missions/MissionManager.h"
#include "progress/tutorial/TutorialManager.h"
#include "station/BuildManager.h"
#include "util/Fullscreen.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr double SLIDE_DISTANCE = 50;
constexpr double FIRST_DELAY = 0.5;
constexpr double STAGGER = 0.25;

struct Scale {
    double factor;
    const char* label;
};

// In the order in which the option steps through them.
constexpr std::array<Scale, 5> SCALES{
    {{0, "auto"}, {2, "standard"}, {2.5, "big"}, {3, "bigger"}, {1, "small"}}};

// Gives SCALES.size() for a factor that is not in the table, so callers must wrap the result
// before they index with it.
std::size_t currentScale() {
    return static_cast<std::size_t>(
        std::ranges::find(SCALES, Settings::FORCE_SCREEN_SCALING, &Scale::factor) - SCALES.begin());
}

} // namespace

OptionsDisplay::OptionsDisplay(TutorialManager& tutorial, MissionManager& missions)
    : _tutorial(tutorial), _missions(missions) {
    add({"color blind mode", "COLORBLIND_ENABLED", true, [this] { handleToggleColorblind(); }});
    add({"music playback", "MUSIC_ENABLED", true, handleToggleMusic});
    add({"tutorial messages", "TUTORIAL_ENABLED", true, [this] { handleToggleTutorial(); }});
    add({"clear completed missions (hold for 2 seconds)", "", false, [this] { handleClearMissions(); },
         true});
}

void OptionsDisplay::show(bool instant) {
    showWithoutTween();
    // A resize comes through here by way of GUIBase::handleResize, and must not start the slide
    // again.
    if (instant)
        return;

    double delay = FIRST_DELAY;
    for (OptionsRow& row : _options) {
        row.updateText();
        row.setX(row.homeX() - SLIDE_DISTANCE);
        row.setAlpha(0);
        Tweens::to(row, 1, {{X, row.homeX()}, {ALPHA, 1}}).ease(Easing::quadOut).delay(delay);
        delay += STAGGER;
    }
}

void OptionsDisplay::handleResize() {
    GUIBase::handleResize();
    setPosition(stageSize().x / 2 + 70, stageSize().y / 2 + 40);
}

void OptionsDisplay::handleToggleFullscreen() {
    if (Settings::FULLSCREEN_ENABLED)
        Fullscreen::enable();
    else
        Fullscreen::disable();
    SaveManager::save();
}

void OptionsDisplay::handleToggleAchievements() {
    Lib::trace("toggle achievements: ", Settings::ACHIEVEMENTS_ENABLED);
    if (Settings::ACHIEVEMENTS_ENABLED)
        GameCenter::enable();
    else
        GameCenter::disable();
}

void OptionsDisplay::handleToggleScreenScaling() {
    const std::size_t next = currentScale() + 1;
    // Past the end it goes back to the first entry: small, at 4, gives 5 and so auto. An unlisted
    // factor gives 6 and ends at auto too.
    Settings::FORCE_SCREEN_SCALING = SCALES[next < SCALES.size() ? next : 0].factor;
    Lib::stage().dispatchEvent(Event(Event::RESIZE));
}

std::string OptionsDisplay::toggleScreenScalingLabel() {
    return SCALES[currentScale() % SCALES.size()].label;
}

void OptionsDisplay::add(Option option) {
    // A row that is held takes a whole line, and may leave the one before it alone on its own.
    int index = static_cast<int>(_options.size());
    if (option.requireHold && index % 2 == 1) {
        _options.back().centered = true;
        ++index;
    }
    // A row hands its own address to the stage as a listener, so it must not move. A deque leaves
    // its elements in place as it grows at the end.
    addChild(_options.emplace_back(index, std::move(option)));
}

void OptionsDisplay::handleToggleColorblind() {
    _tutorial.build().station().invalidate(false);
    SaveManager::save();
}

void OptionsDisplay::handleToggleMusic() {
    if (Settings::MUSIC_ENABLED)
        SoundManager::startMusic();
    else
        SoundManager::stopMusic();
    SaveManager::save();
}

void OptionsDisplay::handleToggleTutorial() {
    _tutorial.reset(_tutorial.time(), _tutorial.rotationCount());
    SaveManager::save();
}

void OptionsDisplay::handleClearMissions() {
    _missions.setAllUncompleted();
    SaveManager::save();
}
