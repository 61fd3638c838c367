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
    static int getTimer();
    static std::int64_t getTimerFloat();
    static void startTimer();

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
