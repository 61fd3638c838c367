/*
 * Passes the managers, step and tutorial down to each condition, and lets a list hold only when
 * none of its conditions fails.
 */
#include "progress/conditions/Requirement.h"

#include "station/BuildManager.h"

#include <algorithm>

void Requirement::init(const Managers& game, const TutorialStep* step, const TutorialManager* tutorial) {
    _game = game;
    _step = step;
    _tutorial = tutorial;
    // Comes last, as an override may already call station(), which reads _game.
    handleInit();
}

const Station& Requirement::station() const {
    return _game.build->station();
}

void Requirements::init(const Managers& game, const TutorialStep* step, const TutorialManager* tutorial) {
    for (const auto& condition : _conditions)
        condition->init(game, step, tutorial);
}

bool Requirements::test() const {
    return std::ranges::all_of(_conditions, &Requirement::test);
}
