/*
 * Keeps keys and records in two parallel lists, where one index stands for one link, so each
 * insertion or removal must touch both.
 */
#include "station/grid/LinkRecord.h"

#include <algorithm>
#include <string>
#include <utility>

void LinkRecords::put(std::string key, const LinkRecord& link) {
    const auto found = std::ranges::find(_keys, key);
    if (found != _keys.end()) {
        // The link keeps its old place in the order.
        _records[static_cast<std::size_t>(found - _keys.begin())] = link;
        return;
    }
    _keys.push_back(std::move(key));
    _records.push_back(link);
}

void LinkRecords::remove(std::string_view key) {
    const auto found = std::ranges::find(_keys, key);
    if (found == _keys.end())
        return;
    // The record goes first, because erasing from _keys invalidates found, which gives the index.
    _records.erase(_records.begin() + (found - _keys.begin()));
    _keys.erase(found);
}
