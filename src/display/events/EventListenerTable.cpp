#include "display/events/EventListenerTable.h"

#include "display/Lib.h"

#include <algorithm>
#include <utility>

void EventListenerTable::add(std::string_view type, std::shared_ptr<const EventTuple> listener) {
    if (type.empty())
        Lib::trace("Warning, added listener for unnamed event type");
    _listeners[type].push_back(std::move(listener));
}

void EventListenerTable::remove(std::string_view type, const EventTuple& listener) {
    const auto entry = _listeners.find(type);
    if (entry == _listeners.end())
        return;

    auto& list = entry->second;
    const auto match = std::ranges::find_if(
        list, [&](const auto& known) { return known->isAlive() && known->equals(listener); });
    if (match != list.end())
        list.erase(match);
}

bool EventListenerTable::dispatch(const Event& event) const {
    const auto entry = _listeners.find(event.type);
    if (entry == _listeners.end())
        return false;

    // Listeners may change the list, so it is walked by index, and each is held on to while it runs.
    const auto& list = entry->second;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const std::shared_ptr<const EventTuple> listener = list[i]; listener->isAlive())
            listener->call(event);
    return true;
}
