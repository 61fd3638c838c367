#pragma once

#include "platform/Host.h"
#include "platform/InputQueue.h"

// A scripted player. Positions are screen pixels from the top-left corner. What is scripted goes
// through the game's real input queue, so it shows from the next frame on, and a press, a move and a
// release of one pointer take a frame each.
class TestInput : public Input {
public:
    explicit TestInput(const Host& host) : _host(host) {}

    void press(int finger, double x, double y) { _queue.pressFinger(finger, flipped(x, y)); }
    void move(int finger, double x, double y) { _queue.moveFinger(finger, flipped(x, y)); }
    void lift(int finger) { _queue.liftFinger(finger); }
    void cancelAll() { _queue.cancelAll(); }

    void pressMouse(double x, double y) { _queue.pressMouse(flipped(x, y)); }
    void moveMouse(double x, double y) { _queue.moveMouse(flipped(x, y)); }
    void releaseMouse() { _queue.releaseMouse(); }
    void rightClick() { _queue.tapSecondFinger(); }
    void turnWheel(int notches) { _queue.turnWheel(notches); }

    void holdSpace(bool held) { _queue.restThreeFingers(held); }
    void pressBackKey() { _queue.pressBackKey(); }

    void beginFrame() { _queue.beginFrame(); }

    std::span<const TouchReport> touches() const override { return _queue.touches(); }
    const MouseReport& mouse() const override { return _queue.mouse(); }
    bool backKeyPressed() const override { return _queue.backKeyPressed(); }
    void simulateMouseWithTouches(bool simulate) override { _queue.simulateMouseWithTouches(simulate); }

private:
    glm::vec2 flipped(double x, double y) const { return glm::vec2(x, _host.screen().height - y); }

    const Host& _host;
    InputQueue _queue;
};
