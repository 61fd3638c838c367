#pragma once

#include "population/pathfinding/Astar.h"
#include "population/pathfinding/Flood.h"
#include "population/pathfinding/WalkGraph.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The ways across a station: paths for minions to walk, and lengths for tasks to weigh rooms by.
//
// Paths are always current. Lengths are remembered for half a minute of real time, whatever is built or sold
// meanwhile.
class Pathfinder {
public:
    explicit Pathfinder(const Grid& grid) : _grid(grid) {}
    Pathfinder(const Pathfinder&) = delete;
    Pathfinder& operator=(const Pathfinder&) = delete;

    // To be called when cells or links have changed.
    void invalidate() { _graphIsValid = false; }

    // Both ends are on the path. It is left empty when there is none.
    void pathfind(const Cell& from, const Cell& to, std::vector<CellPos>& path);

    // The number of cells on that path, or -1.
    int measure(const Cell& from, const Cell& to);

    // The longest of the remembered lengths, and at least 1.
    int maxDistance() const { return _maxDistance; }

private:
    // Stamped by the clock that never wraps, as a length may stay unasked for for weeks.
    struct Entry {
        std::int64_t timestamp;
        int value;
    };

    static std::uint64_t hash(const Cell& from, const Cell& to);
    int search(const Cell& from, const Cell& to);
    WalkGraph::NodeId nodeOf(const Cell& cell);
    void purge(std::int64_t now);

    const Grid& _grid;
    WalkGraph _graph;
    bool _graphIsValid = false;
    Astar _astar{_graph};
    Flood _flood{_graph};

    std::unordered_map<std::uint64_t, Entry> _distanceCache;
    std::int64_t _lastPurge = 0;
    int _maxDistance = 1;
};
