#pragma once

#include "display/events/EventListenerTable.h"
#include "display/tween/Tweenable.h"

#include <memory>

// Calls its listeners at once, in the order in which they were added. One that is added during a
// dispatch hears that same event; one that removes itself makes the next in line miss it.
class EventDispatcher : public Tweenable, public EventReceiver {
public:
    template <class EventClass, class Receiver, class Method>
    void addEventListener(EventType<EventClass> type, Receiver* receiver, Method method) {
        _table.add(type.name,
                   std::make_shared<BoundEventTuple<EventClass, Receiver, Method>>(*receiver, method));
    }

    template <class EventClass, class Receiver, class Method>
    void removeEventListener(EventType<EventClass> type, Receiver* receiver, Method method) {
        _table.remove(type.name, BoundEventTuple<EventClass, Receiver, Method>(*receiver, method));
    }

    // Both answer whether the type has ever had a listener here.
    template <class EventClass>
    bool hasEventListener(EventType<EventClass> type) const {
        return _table.has(type.name);
    }
    bool dispatchEvent(const Event& event) const { return _table.dispatch(event); }

private:
    EventListenerTable _table;
};
