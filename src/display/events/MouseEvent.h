#pragma once

#include "display/events/Event.h"

// What the main pointer does, be it the first finger or the mouse. The click comes at the press.
class MouseEvent : public Event {
public:
    static constexpr EventType<MouseEvent> CLICK{"mouseevent_click"};
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseevent_mouse_down"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseevent_mouse_move"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseevent_mouse_up"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseevent_mouse_wheel"};
    static constexpr EventType<MouseEvent> RIGHT_MOUSE_DOWN{"rightMouseDown"};

    explicit MouseEvent(EventType<MouseEvent> eventType) : Event(eventType.name) {}

    double stageX = 0;
    double stageY = 0;

    // How far the wheel turned.
    double delta = 0;
};
