#pragma once

#include "platform/Host.h"
#include "shell/ControllerInputManager.h"
#include "shell/TouchInputManager.h"

#include <cstdint>
#include <memory>

class Game;

// The running application. Making it starts everything up, and destroying it leaves nothing behind, so that
// another can follow. In between it keeps the stage in step with the screen, runs the frames, and saves now
// and then.
class AppMain {
public:
    AppMain();
    AppMain(const AppMain&) = delete;
    AppMain& operator=(const AppMain&) = delete;
    ~AppMain();

    void Main();
    void Loop();
    void Render() const;

    // Screen pixels per stage unit. It goes by the stage's size as that stands, be it in pixels or in units.
    static double CalculateScaling();

    Game& game() const { return *_game; }
    TouchInputManager& touchInput() { return _touchInput; }

private:
    static void InitializeGameAssets();
    static void InitializeBuildInfo();
    void InitializeGameSystems();
    void Update();
    void HandleResize();
    static void UpdateCamera();
    void countDownToAutosave();

    std::unique_ptr<Game> _game;
    TouchInputManager _touchInput;
    ControllerInputManager _controlInput;
    int _saveTime = 0;

    // As of the last layout. The first frame always differs from these.
    Screen _oldScreen;
    double _oldScaling = 0;
};
