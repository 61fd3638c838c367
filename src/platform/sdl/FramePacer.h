#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

// Sleeps between frames, so that they come at a steady rate whatever the display does.
class FramePacer {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    // A frame that came a little late is made up for. A longer stall is written off.
    void awaitNextFrame() {
        _due = std::max(_due + FRAME, std::chrono::steady_clock::now() - FRAME);
        std::this_thread::sleep_until(_due);
    }

private:
    static constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;

    std::chrono::steady_clock::time_point _due = std::chrono::steady_clock::now();
};
