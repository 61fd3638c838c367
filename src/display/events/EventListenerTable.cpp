/*
 * Stores listeners in one shared list per event type and calls them by index. Listeners whose
 * receivers have been destroyed are skipped by dispatch and cleared out when another is added to
 * the same type.
 */
#include "display/events/EventListenerTable.h"

#include "display/Lib.h"

#include <algorithm>
#include <utility>

void EventListenerTable::add(std::string_view type, std::shared_ptr<const EventTuple> listener) {
    if (type.empty())
        Lib::trace("Warning, added listener for unnamed event type");

    std::shared_ptr<List>& list = _listeners[type];
    if (!list)
        list = std::make_shared<List>();
    // The map's own share counts as one, so a higher count means that a dispatch holds the list.
    // Erasing then would shift the entries under its index.
    if (const bool beingWalked = list.use_count() > 1; !beingWalked)
        std::erase_if(*list, [](const auto& known) { return !known->isAlive(); });
    list->push_back(std::move(listener));
}

void EventListenerTable::remove(std::string_view type, const EventTuple& listener) {
    const auto entry = _listeners.find(type);
    if (entry == _listeners.end())
        return;

    List& list = *entry->second;
    const auto match = std::ranges::find_if(
        list, [&](const auto& known) { return known->isAlive() && known->equals(listener); });
    // Only the first match goes, so a listener added twice stays once.
    if (match != list.end())
        list.erase(match);
}

bool EventListenerTable::dispatch(const Event& event) const {
    const auto entry = _listeners.find(event.type);
    if (entry == _listeners.end())
        return false;

    // A listener may change the list or destroy this table, so both it and the list are held on to.
    const std::shared_ptr<const List> list = entry->second;
    // The size is read afresh each time and the listener's pointer is copied, because a call may
    // grow the list or remove that very listener.
    for (std::size_t i = 0; i < list->size(); ++i)
        if (const std::shared_ptr<const EventTuple> listener = (*list)[i]; listener->isAlive())
            listener->call(event);
    return true;
}
