/*
 * Answers path and length requests from one graph, which is rebuilt lazily at the first lookup
 * after an invalidation. Paths are searched anew by A*, while lengths come from a cache backed by
 * a flood search.
 */
#include "population/pathfinding/Pathfinder.h"

#include "display/Lib.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <utility>

void Pathfinder::pathfind(const Cell& from, const Cell& to, std::vector<CellPos>& path) {
    const WalkGraph::NodeId start = nodeOf(from);
    const WalkGraph::NodeId target = nodeOf(to);
    // A cell always reaches itself, even if it is not walkable or not in the graph.
    if (from.getPosition() == to.getPosition())
        path.assign(1, from.getPosition());
    else if (start == WalkGraph::NONE || target == WalkGraph::NONE)
        path.clear();
    else
        _astar.findPath(start, target, path);
}

int Pathfinder::measure(const Cell& from, const Cell& to) {
    const std::int64_t now = Lib::getTimerFloat();
    const auto [entry, isNew] = _distanceCache.try_emplace(hash(from, to));
    // A new entry holds zeros, so isNew must be tested before its value is believed.
    if (!isNew && now - entry->second.timestamp < Settings::PATHFINDER_DISTANCE_CACHE_EXPIRY)
        return entry->second.value;

    const int length = search(from, to);
    // The entry is still valid here, as search leaves the cache alone. Unreachable results are
    // remembered too.
    entry->second = {now, length};
    if (std::cmp_greater(_distanceCache.size(), Settings::PATHFINDER_DISTANCE_CACHE_PURGE_SIZE) &&
        now - _lastPurge > Settings::PATHFINDER_DISTANCE_CACHE_PURGE_DELAY)
        purge(now);

    _maxDistance = std::max(_maxDistance, length);
    return length;
}

// The same both ways, except for two cells in one column.
std::uint64_t Pathfinder::hash(const Cell& from, const Cell& to) {
    // The cell with the smaller x goes first, so (2, 5) and (7, 1) share a key in either
    // direction.
    const Cell& first = from.x < to.x ? from : to;
    const Cell& second = from.x < to.x ? to : from;
    return std::uint64_t{first.getPosition().key()} << 32 | second.getPosition().key();
}

int Pathfinder::search(const Cell& from, const Cell& to) {
    if (from.getPosition() == to.getPosition())
        return 1;
    const WalkGraph::NodeId start = nodeOf(from);
    const WalkGraph::NodeId target = nodeOf(to);
    if (start == WalkGraph::NONE || target == WalkGraph::NONE)
        return Flood::UNREACHABLE;
    return _flood.measure(start, target);
}

WalkGraph::NodeId Pathfinder::nodeOf(const Cell& cell) {
    // The flood must be forgotten along with the old graph, since its lengths are indexed by node
    // ids that may now mean other cells.
    if (!std::exchange(_graphIsValid, true)) {
        _graph.rebuild(_grid);
        _flood.forget();
    }
    return _graph.find(cell.getPosition());
}

void Pathfinder::purge(std::int64_t now) {
    Lib::trace("purging distance cache");
    _lastPurge = now;
    const std::size_t removed = std::erase_if(_distanceCache, [now](const auto& entry) {
        return now - entry.second.timestamp > Settings::PATHFINDER_DISTANCE_CACHE_EXPIRY;
    });

    // Counted afresh, because the longest length may have just been removed.
    _maxDistance = 1;
    for (const auto& [key, entry] : _distanceCache)
        _maxDistance = std::max(_maxDistance, entry.value);
    Lib::trace("removed ", removed, " stale entries");
}
