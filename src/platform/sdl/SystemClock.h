/*
 * Declares a clock for steady spans and local time, without state.
 */
#pragma once

#include "platform/Clock.h"

class SystemClock : public Clock {
public:
    std::int64_t milliseconds() const override;
    double localTime() const override;
};
