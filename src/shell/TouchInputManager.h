#pragma once

#include "display/events/TouchEvent.h"
#include "display/geometry/Point.h"
#include "platform/Input.h"

#include <optional>

// Turns the platform's fingers and mouse into events. Every touch sends TouchEvents to the stage. The main
// touch, which is the first to go down while there is none, also sends MouseEvents: to the renderable under
// it, and then to the stage. The left mouse button is one more touch.
class TouchInputManager {
public:
    static constexpr int Mouse = -1;

    TouchInputManager();

    void update();

    // Ends a drag whose finger may never be heard of again.
    void ReleaseMainTouch();

private:
    void processTouch(int id, TouchPhase phase, Point onStage);
    void processMainTouch(TouchPhase phase, Point onStage);

    // The topmost renderable under the stage's pointer, or null. A click box comes before its sprite's
    // children.
    static Sprite* hitTest(Sprite& sprite);
    static void dispatch(EventType<MouseEvent> type, Point onStage, double delta = 0);

    // From the platform's pixels, which run upward, to stage units.
    static Point Remap(glm::vec2 pixel);

    std::optional<int> _mainTouch;
};
