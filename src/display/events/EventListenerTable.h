#pragma once

#include "display/events/EventTuple.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

// One dispatcher's listeners, by event type. A type keeps its list once it has one.
class EventListenerTable {
public:
    void add(std::string_view type, std::shared_ptr<const EventTuple> listener);
    void remove(std::string_view type, const EventTuple& listener);
    bool has(std::string_view type) const { return _listeners.contains(type); }
    bool dispatch(const Event& event) const;

private:
    using List = std::vector<std::shared_ptr<const EventTuple>>;

    // A list is shared with each dispatch that is walking it.
    std::map<std::string_view, std::shared_ptr<List>> _listeners;
};
