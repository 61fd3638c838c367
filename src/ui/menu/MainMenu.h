#pragma once

#include "ui/menu/Credits.h"
#include "ui/menu/GameCenterIcon.h"
#include "ui/menu/Logo.h"
#include "ui/menu/MenuBar.h"
#include "ui/menu/OptionsDisplay.h"
#include "ui/menu/TimeDisplay.h"
#include "ui/missions/MissionDisplay.h"

class BuildManager;
class GUIManager;

// The title screen, over a veiled view of the game. Below its main bar it shows one panel at a time: the
// missions, the game modes, the options or the credits. What is chosen goes to the interface manager.
class MainMenu final : public GUIBase {
public:
    MainMenu(GUIManager& gui, const BuildManager& build, TutorialManager& tutorial, MissionManager& missions);

    // Shows the screen with its mission list, after saving the game.
    void home(bool doSave = true);

    void show(bool instant = false) override;
    void handleResize() override;

    // No control leads here: the back key is the way out.
    static void handleClickQuit();

    TimeDisplay time;

private:
    void onClick(BarTextButton& button, void (MainMenu::*handler)());
    void showElement(GUIBase& element, bool instantHide = false);
    void openPanel(GUIBase& panel);
    void pickMode(int mode);

    // Asks first, unless it is forced to, when that would overwrite a game.
    void newGame(int mode, bool force = false);
    BarTextButton& resumegame() { return *_menu.get("resume game"); }

    void handleClickNewGame();
    void handleClickResume();
    void handleClickOptions() { openPanel(_options); }
    void handleClickCredits() { openPanel(_credits); }
    void handleClickNewClassic();
    void handleClickNewPlus();
    void handleClickNewZen();
    void handleClickOverwrite();
    void handleClickCancel();

    GUIManager& _gui;
    const BuildManager& _build;
    const MissionManager& _missionManager;

    Sprite _container;
    Renderable _fadebar;
    Logo _logo;
    MenuBar _menu;
    MenuBar _newGameConfirm;
    MenuBar _pickGameType;
    MissionDisplay _missions;
    Credits _credits;
    OptionsDisplay _options;
    GameCenterIcon _gameCenterIcon;
    TextField _buildInfo;

    int _pickedMode = 0;
};
