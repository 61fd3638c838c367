#pragma once

#include "platform/Input.h"

#include <optional>
#include <vector>

// Turns what the devices say, whenever they say it, into one set of reports for each frame.
//
// Nothing is lost, however fast it comes: an event that would hide an earlier one waits for the next
// frame, and everything behind it waits too. So a press, the move after it and the release each get a
// frame of their own, and so does every notch of the wheel.
//
// It also stands in for the fingers that a mouse lacks. Positions are those of the reports.
class InputQueue : public Input {
public:
    // Real fingers have ids from 0 up to this one. The stand-ins come after it.
    static constexpr int MAX_FINGER_ID = 0x3FFFFFFF;

    void pressFinger(int id, glm::vec2 position);
    void moveFinger(int id, glm::vec2 position);
    void liftFinger(int id);

    void pressMouse(glm::vec2 position);
    void moveMouse(glm::vec2 position);
    void releaseMouse();
    void turnWheel(int notches);

    void pressBackKey();

    // While the button is held: one touch begins beside a resting one, and ends in the next frame.
    void tapSecondFinger();

    // Three touches that are simply there. They never begin or end, so they press nothing.
    void restThreeFingers(bool resting);

    // Cancels the fingers and lets go of everything else, for when their release will not be heard of.
    void cancelAll();

    void beginFrame();

    std::span<const TouchReport> touches() const override { return _touches; }
    const MouseReport& mouse() const override { return _mouse; }
    bool backKeyPressed() const override { return _backKey; }
    void simulateMouseWithTouches(bool simulate) override { _simulatingMouse = simulate; }

private:
    enum class Action {
        pressFinger,
        moveFinger,
        liftFinger,
        pressMouse,
        moveMouse,
        releaseMouse,
        notch,
        backKey,
        secondFinger,
        rest,
        cancel
    };

    struct Event {
        Action action;
        int value = 0;
        glm::vec2 position{0};
    };

    enum class Tap { none, landing, lifting };

    void forgetLastFrame();

    // These return false when the event has to wait for the next frame.
    bool apply(const Event& event);
    bool applyToFinger(const Event& event);
    bool applyToMouse(const Event& event);
    bool applyCancel();

    void mirrorFirstFinger();
    void gatherTouches();

    std::vector<Event> _events;
    std::vector<TouchReport> _fingers;
    std::vector<TouchReport> _touches;
    MouseReport _mouse;
    bool _dragged = false;
    bool _backKey = false;
    Tap _tap = Tap::none;
    bool _resting = false;
    bool _simulatingMouse = true;
    std::optional<int> _mirroredFinger;
};
