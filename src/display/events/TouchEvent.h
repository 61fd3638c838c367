#pragma once

#include "display/events/MouseEvent.h"

// What any one finger does. Only the stage hears it.
class TouchEvent : public MouseEvent {
public:
    static constexpr EventType<TouchEvent> TOUCH_BEGIN{"touchBegin"};
    static constexpr EventType<TouchEvent> TOUCH_MOVE{"touchMove"};
    static constexpr EventType<TouchEvent> TOUCH_END{"touchEnd"};

    TouchEvent(EventType<TouchEvent> eventType, int id, double x, double y)
        : MouseEvent({eventType.name}), touchPointID(id) {
        stageX = x;
        stageY = y;
    }

    // The mouse is -1.
    int touchPointID;
};
