#pragma once

#include "progress/conditions/Requirement.h"

// Conditions on the tutorial itself, which no mission can use.

// More than so many real seconds have passed: of the step's own time, or of the whole tutorial's.
class Delay final : public Requirement {
public:
    enum Clock { OWN, GLOBAL };
    static constexpr double NEVER = -1;

    explicit Delay(double time, Clock clock = OWN) : _delay(time), _global(clock == GLOBAL) {}
    bool test() const override;

private:
    double _delay;
    bool _global;
};

// The player has turned a room this many times by gesture.
class HasRotated final : public Requirement {
public:
    explicit HasRotated(int threshold = 1) : _threshold(threshold) {}
    bool test() const override;

private:
    int _threshold;
};

class WaitForSubsteps final : public Requirement {
    bool test() const override;
};
