#pragma once

#include "platform/Strings.h"

#include <cstdint>
#include <string_view>

class Sprite;
class Stage;
struct URLRequest;

// What every floor needs of the running program: the display root, the game's clock and the log.
class Lib {
public:
    static void init();
    static void shutdown();

    // The stage's only child, below which the game and its interface hang.
    static Sprite& current();
    static Stage& stage();

    // Milliseconds since startTimer. Until then the first stands at 0, and the second counts from init.
    // The first wraps round to negative numbers after 24.8 days, so times are measured by the two below.
    static int getTimer();
    static std::int64_t getTimerFloat();
    static void startTimer();

    // The milliseconds from one reading of getTimer to a later one, across a wrap too. Readings more
    // than 24.8 days apart cannot be told apart from earlier ones.
    static int millisecondsBetween(int earlier, int later) {
        return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
    }
    static int millisecondsSince(int earlier) { return millisecondsBetween(earlier, getTimer()); }

    // Joins the pieces into one line of the log.
    template <class... Pieces>
    static void trace(const Pieces&... pieces) {
        log(concat(pieces...));
    }

    // The game opens no web pages.
    static void getURL(const URLRequest&) {}

private:
    static void log(std::string_view line);
};
