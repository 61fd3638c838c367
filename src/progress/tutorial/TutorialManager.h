#pragma once

#include "display/events/EventDispatcher.h"
#include "progress/tutorial/TutorialDisplay.h"
#include "progress/tutorial/TutorialStep.h"
#include "view/WorldOverlay.h"

#include <memory>

// Runs the tutorial's tree of steps, in real seconds, and shows the message and the hints of the deepest step
// that is running. The steps wait while the message bar is on the move.
//
// Only the clock and the count of rotations are saved. The tree starts over at every reset, and the steps
// that the player has already done fall away at once.
class TutorialManager final : public RoomHighlighter, public EventReceiver {
public:
    TutorialManager(const Managers& game, EventDispatcher& input);
    ~TutorialManager() override;

    // Needed before the first reset.
    void setGUI(TutorialDisplay& display) { _display = &display; }

    void reset(double savedTime = 0, int savedRotations = 0);
    void update(double delta);

    // The tree of the last reset.
    const TutorialStep& steps() const { return *_steps; }

    double time() const { return _time; }
    int rotationCount() const { return _rotationCount; }
    const Room* highlightRoom() const override { return _highlightRoom; }
    BuildManager& build() const { return *_game.build; }

private:
    // The script: all that the game ever says in its message bar, for the present game mode, tutorial option
    // and station. It points at the tutorial room, to show where the first corridor should go. It is written
    // out in TutorialScript.cpp.
    void createSteps();
    void handleInputRotate();
    const TutorialStep& ageRunningSteps(double delta);
    void updateMessage(const std::string& message);

    Managers _game;
    TutorialDisplay* _display = nullptr;
    std::unique_ptr<Room> _tutorialRoom;
    std::unique_ptr<TutorialStep> _steps;
    const Room* _highlightRoom = nullptr;
    double _time = 0;
    int _rotationCount = 0;
};
