#pragma once

#include <glm/vec2.hpp>

#include <span>

enum class TouchPhase { began, moved, stationary, ended, cancelled };

// Positions are in screen pixels from the bottom-left corner, y upward. Finger ids are never negative.
struct TouchReport {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::stationary;
    glm::vec2 position{0};
};

// The left button, and the wheel, which is positive when turned away from the player.
struct MouseReport {
    glm::vec2 position{0};
    bool pressed = false;
    bool held = false;
    bool released = false;
    float scroll = 0;
};

// What the player is doing in this frame. The answers hold still until the next one.
class Input {
public:
    virtual ~Input() = default;

    // One report for each finger, including a finger that has just lifted.
    virtual std::span<const TouchReport> touches() const = 0;
    virtual const MouseReport& mouse() const = 0;
    virtual bool backKeyPressed() const = 0;

    // Whether the first finger also shows up as the mouse.
    virtual void simulateMouseWithTouches(bool simulate) = 0;
};
