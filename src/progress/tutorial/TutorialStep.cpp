/*
 * Builds and runs a tree of steps. A parent owns its substeps and hands control to one at a time,
 * recursively, so the current pointers form a path from the root to the deepest running step. The
 * tree must be complete before init, which binds the conditions to their steps.
 */
#include "progress/tutorial/TutorialStep.h"

#include "progress/conditions/TutorialConditions.h"

#include <algorithm>

namespace {

constexpr double SECONDS_TO_NOTICE = 1;
constexpr double SECONDS_PER_LETTER = 0.1;

} // namespace

TutorialStep::TutorialStep(std::string message) : _message(std::move(message)) {
    // A text of 40 letters stays for 40 * 0.1 + 1 = 5 seconds.
    if (!_message.empty())
        endsWhen(Delay(static_cast<double>(_message.size()) * SECONDS_PER_LETTER + SECONDS_TO_NOTICE));
}

TutorialStep& TutorialStep::add(std::string message) {
    return add(std::make_unique<TutorialStep>(std::move(message)));
}

TutorialStep& TutorialStep::add(std::unique_ptr<TutorialStep> step) {
    // The reference outlives growth of the vector, since only the owning pointers move.
    return *_substeps.emplace_back(std::move(step));
}

TutorialStep& TutorialStep::setSwipe(TaskType from, TaskType to) {
    swipe = {from, to};
    return *this;
}

TutorialStep& TutorialStep::highlight(CellType roomType, const Room* room) {
    highlightRoomType = roomType;
    highlightRoom = room;
    return *this;
}

void TutorialStep::init(const Managers& game, const TutorialManager& tutorial) {
    _toActivate.init(game, this, &tutorial);
    _toComplete.init(game, this, &tutorial);
    for (const auto& step : _substeps)
        step->init(game, tutorial);
}

void TutorialStep::update() {
    for (;;) {
        // With none ready, the one that is running goes on.
        if (const auto ready = std::ranges::find_if(_substeps, &TutorialStep::checkReady);
            ready != _substeps.end())
            _current = ready->get();
        if (!_current)
            return;

        _current->update();
        if (!_current->checkCompleted())
            return;
        // Clears the pointer before the step is destroyed, then loops, so that a successor starts
        // in the same update.
        std::erase_if(_substeps, [ended = std::exchange(_current, nullptr)](const auto& step) {
            return step.get() == ended;
        });
    }
}
