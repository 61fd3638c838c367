#pragma once

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;

    // Never runs backward. Only the difference between two readings means anything.
    virtual std::int64_t milliseconds() const = 0;

    // The local date and time, in milliseconds with a fraction since 0001-01-01 00:00.
    virtual double localTime() const = 0;
};
