#pragma once

#include "display/events/TouchEvent.h"
#include "display/geometry/Point.h"
#include "platform/Input.h"

// Turns the platform's fingers and mouse into events. Every touch sends TouchEvents to the stage. The main
// touch, which is the first to go down while there is none, also sends MouseEvents: to the renderable under
// it, and then to the stage. The left mouse button is one more touch.
class TouchInputManager {
public:
    static constexpr int None = -99;
    static constexpr int Mouse = -1;

    TouchInputManager();

    void update();

    // The fingers on the screen in this frame, those that have just lifted included. The mouse is no finger.
    static int numTouches();

    // Ends a drag whose finger may never be heard of again.
    void ReleaseMainTouch();

private:
    // The position runs from 0 to 1 across the screen, from the top-left corner.
    void processTouch(int id, TouchPhase phase, double rawTouchX, double rawTouchY);
    void processMainTouch(TouchPhase phase, Point onStage);
    static void processScroll(double delta);

    // The topmost renderable under the stage's pointer, or null. A click box comes before its sprite's
    // children.
    static Sprite* hitTest(Sprite& sprite);
    static void dispatch(EventType<MouseEvent> type, Point onStage, double delta = 0);

    // From the platform's pixels, which run upward, to shares of the screen, which run downward.
    static Point Remap(glm::vec2 pixel);
    static double touchToStageX(double value);
    static double touchToStageY(double value);

    int _mainTouch = None;
};
