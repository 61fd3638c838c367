#pragma once

#include "progress/missions/MissionManager.h"
#include "station/GameEvents.h"
#include "ui/ending/EndingCinematic.h"
#include "ui/hud/BlockQueuePreview.h"
#include "ui/hud/EnemySpawnTimeline.h"
#include "ui/hud/HomeButton.h"
#include "ui/hud/ResourceView.h"
#include "ui/hud/RoomTypePicker.h"
#include "ui/hud/SelectedBlockView.h"
#include "ui/hud/TaskPicker.h"
#include "ui/menu/MainMenu.h"
#include "ui/missions/MissionDisplay.h"
#include "ui/tutorial/TutorialView.h"
#include "view/WorldOverlay.h"

#include <array>

// The root of the interface. It holds every panel, switches between the title menu and the panels of play,
// and sends the player's choices on as GameEvents.
class GUIManager final : public Sprite, public WorldOverlay, public MissionBoard {
public:
    GUIManager(BuildManager& build, TaskManager& tasks, ResourceManager& resources, EnemyManager& enemies,
               InputManager& input, TutorialManager& tutorialManager, MissionManager& missions);

    // Showing the menu saves the game.
    void showMenu();
    void hideMenu(bool instant = false);

    // Both do nothing unless the menu, or the home button, is fully shown.
    void menuEvent(GameEvent::Type type);
    void handleClickMenu();

    // Play stands still from start-up until the menu, the mission list and the ending are all fully hidden.
    bool inMenu() const override;

    Renderable& offscreenIndicators() override { return _offscreenIndicators; }
    void render() override { _timeline.render(); }
    void completeMission(const Mission& mission, bool playEnding) override;
    void updateMissionList() override { _missions.updateMissionList(); }

    const HomeButton& home() const { return _home; }

    RoomTypePicker roomtype;
    TaskPicker taskpicker;
    SelectedBlockView selectedview;
    MainMenu menu;
    TutorialView tutorial;

private:
    std::array<GUIBase*, 8> playPanels();
    void hideNonMenuItems(bool instant);
    void handleInitComplete();
    void handleMessageBarEvent(const MessageBarEvent& event);
    void showEnding();

    Renderable _offscreenIndicators;
    BlockQueuePreview _queuepreview;
    ResourceView _resourceview;
    EnemySpawnTimeline _timeline;
    MissionDisplay _missions;
    EndingCinematic _ending;
    HomeButton _home;
    bool _initialized = false;
};
