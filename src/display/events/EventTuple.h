#pragma once

#include "display/events/Event.h"
#include "display/events/EventReceiver.h"

#include <memory>
#include <type_traits>

// One listener: a receiver, and the method to call on it.
class EventTuple {
public:
    explicit EventTuple(const EventReceiver& receiver) : _lifetime(receiver.lifetime()) {}
    virtual ~EventTuple() = default;

    bool isAlive() const { return !_lifetime.expired(); }
    virtual bool equals(const EventTuple& other) const = 0;
    virtual void call(const Event& event) const = 0;

private:
    std::weak_ptr<const void> _lifetime;
};

// The method takes the event, or nothing when it has no use for it.
template <class EventClass, class Receiver, class Method>
class BoundEventTuple final : public EventTuple {
public:
    BoundEventTuple(Receiver& obj, Method callback) : EventTuple(obj), _obj(&obj), _callback(callback) {}

    bool equals(const EventTuple& other) const override {
        const auto* bound = dynamic_cast<const BoundEventTuple*>(&other);
        return bound && bound->_obj == _obj && bound->_callback == _callback;
    }

    void call([[maybe_unused]] const Event& event) const override {
        if constexpr (std::is_invocable_v<Method, Receiver*>)
            (_obj->*_callback)();
        else
            (_obj->*_callback)(static_cast<const EventClass&>(event));
    }

private:
    Receiver* _obj;
    Method _callback;
};
