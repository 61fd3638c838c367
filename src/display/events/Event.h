#pragma once

#include <string_view>

class Sprite;

// The name under which events of one class are sent. Carrying the class lets the compiler check that a
// listener can take them. The name must outlive its use, as a literal does.
template <class EventClass>
struct EventType {
    std::string_view name;
};

// A notice that something has happened. Events neither capture nor bubble.
class Event {
public:
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    static constexpr EventType<Event> CLOSE{"close"};
    static constexpr EventType<Event> MOUSE_LEAVE{"mouse_leave"};

    explicit Event(EventType<Event> eventType) : type(eventType.name) {}

    template <class EventClass>
    bool is(EventType<EventClass> eventType) const {
        return type == eventType.name;
    }

    std::string_view type;

    // What the pointer is over, if anything. The sender sets it; dispatching does not.
    Sprite* target = nullptr;

protected:
    explicit Event(std::string_view typeName) : type(typeName) {}
};
