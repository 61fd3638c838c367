#pragma once

#include <memory>

// An object whose methods can be listeners. They stop being called when it is destroyed.
class EventReceiver {
public:
    EventReceiver(const EventReceiver&) = delete;
    EventReceiver& operator=(const EventReceiver&) = delete;

    std::weak_ptr<const void> lifetime() const { return _lifetime; }

protected:
    EventReceiver() = default;
    ~EventReceiver() = default;

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};
