#pragma once

// Measures frames. The frame factor is 1 for a frame that took as long as it should and 2 for one that took
// twice that, capped and smoothed; the game speed turns it into game seconds.
class Timestep {
public:
    explicit Timestep(int fps = 60, double initialGameSpeed = 1, double maxFactor = 3,
                      double smoothing = 0.5);

    // Measures the time since the last tick, and returns the new timeDelta.
    double tick();

    double realtimeDelta() const { return _delta; }
    double timeDelta() const { return _delta * gameSpeed; }

    // How much of the old factor each tick keeps, from 0 to 1.
    double smoothing() const { return _smoothing; }
    void setSmoothing(double value);

    double gameSpeed;
    double maxSpeed;

private:
    double _smoothing = 0;
    double _targetFrameTime;
    int _lastFrameTime = 0;
    double _delta = 1;
};
