#pragma once

#include "ui/menu/OptionsRow.h"

#include <deque>
#include <string>

class MissionManager;
class TutorialManager;

// The player's options. Each takes effect, and is saved, as soon as it is touched.
class OptionsDisplay final : public GUIBase {
public:
    OptionsDisplay(TutorialManager& tutorial, MissionManager& missions);

    void show(bool instant = false) override;
    void handleResize() override;

    // For three options that are stored and obeyed, but that no row offers.
    static void handleToggleFullscreen();
    static void handleToggleAchievements();
    static void handleToggleScreenScaling();
    static std::string toggleScreenScalingLabel();

private:
    void add(Option option);

    void handleToggleColorblind();
    static void handleToggleMusic();
    void handleToggleTutorial();
    void handleClearMissions();

    TutorialManager& _tutorial;
    MissionManager& _missions;
    std::deque<OptionsRow> _options;
};
