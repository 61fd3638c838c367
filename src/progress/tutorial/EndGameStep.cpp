/*
 * Starts when the station is dead and has an end condition that never holds. Its message is worked
 * out anew on each call from the station's age and the waves beaten.
 */
#include "progress/tutorial/EndGameStep.h"

#include "display/geometry/Math.h"
#include "platform/Strings.h"
#include "population/EnemyManager.h"
#include "progress/conditions/StationConditions.h"
#include "progress/conditions/TutorialConditions.h"
#include "station/BuildManager.h"

namespace {

std::string counted(int count, std::string_view thing) {
    return concat(count, " ", thing, count == 1 ? "" : "s");
}

} // namespace

EndGameStep::EndGameStep() {
    startsWhen(GameOver()).endsWhen(Delay(Delay::NEVER));
}

void EndGameStep::init(const Managers& game, const TutorialManager& tutorial) {
    TutorialStep::init(game, tutorial);
    _game = game;
}

const std::string& EndGameStep::message() const {
    // Rounded, not cut: an age of 100 seconds gives 2 minutes.
    const int minutes = roundToInt(_game.build->station().core->age / 60);
    const int waves = _game.enemies->completedWave() + 1;
    _summary = concat("game over. you survived for ", counted(minutes, "minute"), " (",
                      counted(waves, "wave"), ").");
    // Kept in a member, as a reference is returned; the next call rewrites it.
    return _summary;
}
