/*
 * Gives a steady count of milliseconds for measuring spans, and the local wall time as
 * milliseconds since the start of the year 1.
 */
#include "platform/sdl/SystemClock.h"

#include <chrono>
#include <ctime>

using namespace std::chrono;

std::int64_t SystemClock::milliseconds() const {
    // Spelled out in full, because the bare name means this method here.
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::localTime() const {
    const system_clock::time_point now = system_clock::now();
    const std::time_t unixTime = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&unixTime, &local);

    using Milliseconds = duration<double, std::milli>;
    constexpr sys_days FIRST_DAY = year(1) / January / 1;
    // The first day lies before 1970 and so has a negative count: subtracting it adds the years
    // between.
    const Milliseconds sinceFirstDay = Milliseconds(now.time_since_epoch()) - FIRST_DAY.time_since_epoch();
    // tm_gmtoff is in seconds east of UTC with summer time included, such as 3600 for UTC+1.
    return (sinceFirstDay + seconds(local.tm_gmtoff)).count();
}
