/*
 * Counts milliseconds from zero, and reads them either as they are or on top of a fixed date.
 */
#pragma once

#include "platform/Clock.h"

// Stands still until it is told to advance.
class TestClock : public Clock {
public:
    // 2020-01-01 00:00.
    static constexpr double START_OF_LOCAL_TIME = 63'713'433'600'000;

    void advance(double milliseconds) { _elapsed += milliseconds; }

    std::int64_t milliseconds() const override { return static_cast<std::int64_t>(_elapsed); }
    double localTime() const override { return START_OF_LOCAL_TIME + _elapsed; }

private:
    // Keeps fractions: two 16.67 ms frames read 33, not 32.
    double _elapsed = 0;
};
