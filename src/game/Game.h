#pragma once

#include "display/Renderable.h"
#include "effects/Shaker.h"
#include "population/EnemyManager.h"
#include "population/TaskManager.h"
#include "progress/missions/MissionManager.h"
#include "progress/tutorial/TutorialManager.h"
#include "station/BuildManager.h"
#include "station/ResourceManager.h"
#include "ui/GUIManager.h"
#include "util/Timestep.h"
#include "util/settings/Config.h"
#include "util/settings/Settings.h"
#include "view/InputManager.h"
#include "view/RenderManager.h"

#include <memory>

// The root of the game, and the sprite that the world hangs from. It makes the managers, wires them together
// and runs their frame.
//
// A frame is measured three ways. Gestures and the shake count frames, the tutorial and the missions count
// real seconds, and the simulation counts game seconds, which hurry under fast-forward and stop when the
// station dies.
class Game final : public Renderable {
public:
    ~Game() override;

    // Ends by starting the saved game, or a fresh one.
    void init();
    void reset(bool loadSavedGame = false, int mode = Settings::MODE_NORMAL);
    void update();

    std::unique_ptr<BuildManager> build;
    std::unique_ptr<TaskManager> tasks;
    std::unique_ptr<ResourceManager> resources;
    std::unique_ptr<EnemyManager> enemies;
    std::unique_ptr<RenderManager> render;
    std::unique_ptr<InputManager> input;
    std::unique_ptr<TutorialManager> tutorial;
    std::unique_ptr<MissionManager> missions;
    std::unique_ptr<GUIManager> gui;
    Timestep timestep;

    // As if three fingers were held down.
    bool fastforward = false;

private:
    void createManagers();
    void connectManagers();
    void startFreshGame(int mode);

    void updateGameSpeed();
    void revalidateLogic();
    void play();
    void refreshPeriodically(double frames);
    void revalidatePicture();

    void handleMerge() { build->buildRoom(); }
    void handleMove() { build->station().invalidate(false); }
    void handleRotate() { build->rotateRoom(); }
    void handleNewGame(const GameEvent& event);
    void handleResumeGame();
    void handleHome();

    Config _config;
    Shaker _shaker{*this};

    // The frames since the last periodic refresh, and whose turn is next: the task lists while the toggle is
    // off, the resource totals while it is on.
    double _delay = 0;
    bool _delaytoggle = false;
};
