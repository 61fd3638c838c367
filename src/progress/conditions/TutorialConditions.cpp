/*
 * Needs the step and tutorial given to init, which are null for a mission.
 */
#include "progress/conditions/TutorialConditions.h"

#include "progress/tutorial/TutorialManager.h"

bool Delay::test() const {
    // A negative delay never passes, whatever the clock says.
    return _delay >= 0 && (_global ? _tutorial->time() : _step->age) > _delay;
}

bool HasRotated::test() const {
    return _tutorial->rotationCount() >= _threshold;
}

bool WaitForSubsteps::test() const {
    return _step->substeps().empty();
}
