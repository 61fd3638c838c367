/*
 * Each tick expresses the time since the last one in target frames, and moves _delta towards it by
 * the share that smoothing leaves.
 */
#include "util/Timestep.h"

#include "display/Lib.h"

#include <algorithm>

Timestep::Timestep(int fps, double initialGameSpeed, double maxFactor, double smoothing)
    : gameSpeed(initialGameSpeed), maxSpeed(maxFactor), _targetFrameTime(1000.0 / fps) {
    setSmoothing(smoothing);
}

double Timestep::tick() {
    const int now = Lib::getTimer();
    const double measured =
        std::clamp(Lib::millisecondsBetween(_lastFrameTime, now) / _targetFrameTime, 0.0, maxSpeed);
    _lastFrameTime = now;
    // With a smoothing of 0.5, an old factor of 1 and a measured 3 give 2.
    _delta -= (_delta - measured) * (1 - _smoothing);
    return timeDelta();
}

void Timestep::setSmoothing(double value) {
    _smoothing = std::clamp(value, 0.0, 1.0);
}
