/*
 * Keeps the display root and the clock's offset in one State that init creates and shutdown
 * destroys. The stage, current sprite and timers may be used only between those two calls, and
 * init itself needs the platform's clock.
 */
#include "display/Lib.h"

#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/Platform.h"

#include <memory>

namespace {

struct State {
    Stage stage;
    Sprite current;
    std::int64_t timeOffset = platform().clock().milliseconds();
    bool started = false;
};

std::unique_ptr<State> state;

} // namespace

void Lib::init() {
    state = std::make_unique<State>();
    state->stage.addChild(state->current);
}

void Lib::shutdown() {
    state.reset();
}

Sprite& Lib::current() {
    return state->current;
}

Stage& Lib::stage() {
    return state->stage;
}

int Lib::getTimer() {
    // Going through 32 unsigned bits keeps the low half of the count, so 2147483648 ms reads as
    // -2147483648.
    return state->started ? static_cast<int>(static_cast<std::uint32_t>(getTimerFloat())) : 0;
}

std::int64_t Lib::getTimerFloat() {
    return platform().clock().milliseconds() - state->timeOffset;
}

void Lib::startTimer() {
    state->started = true;
    state->timeOffset = platform().clock().milliseconds();
}

void Lib::log(std::string_view line) {
    platform().host().log(line);
}
