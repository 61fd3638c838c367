/*
 * Drives the step tree once a frame and passes the deepest running step's text and hints to the
 * display. A display must be set before reset, which builds a fresh tree and then binds its
 * conditions. Input only raises the rotation count, which steps can read back through the manager.
 */
#include "progress/tutorial/TutorialManager.h"

#include "station/BuildManager.h"
#include "station/GameEvents.h"

#include <limits>

TutorialManager::TutorialManager(const Managers& game, EventDispatcher& input)
    : _game(game), _tutorialRoom(BuildManager::getTutorialRoom()) {
    input.addEventListener(InputEvent::ROTATE, this, &TutorialManager::handleInputRotate);
}

TutorialManager::~TutorialManager() = default;

void TutorialManager::reset(double savedTime, int savedRotations) {
    _time = savedTime;
    _rotationCount = savedRotations;
    _highlightRoom = nullptr;
    _display->setMessage("");
    _display->hideMessage(true);

    createSteps();
    _steps->init(_game, *this);
}

void TutorialManager::update(double delta) {
    _time += delta;
    // The clock has already advanced by now, but steps neither change nor age while the bar
    // slides.
    if (_display->messageInTransition())
        return;

    _steps->update();
    const TutorialStep& step = ageRunningSteps(delta);
    _display->hintSwipe(step.swipe);
    _display->hintRoomType(step.highlightRoomType, _time);
    _highlightRoom = step.highlightRoom;
    updateMessage(step.message());
}

void TutorialManager::handleInputRotate() {
    if (_rotationCount < std::numeric_limits<int>::max())
        ++_rotationCount;
}

// Returns the deepest of them.
const TutorialStep& TutorialManager::ageRunningSteps(double delta) {
    // Parents age along with the running substep; an interrupted step keeps its age.
    for (TutorialStep* step = _steps.get();; step = step->current()) {
        step->age += delta;
        if (!step->current())
            return *step;
    }
}

// The old message has to slide out before the new one can slide in.
void TutorialManager::updateMessage(const std::string& message) {
    if (message == _display->message())
        return;
    if (_display->messageIsShowing()) {
        _display->hideMessage(false);
        return;
    }

    // Reached only with the bar hidden and at rest. An empty text is stored but leaves it hidden.
    _display->setMessage(message);
    if (!message.empty())
        _display->showMessage();
}
