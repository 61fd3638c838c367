#pragma once

#include "population/pathfinding/WalkGraph.h"

#include <vector>

// Path lengths from one node, found breadth first and only as far as they are asked for. A task measures
// from one cell to many rooms, and this way they all share one search.
class Flood {
public:
    static constexpr int UNREACHABLE = -1;

    explicit Flood(const WalkGraph& map) : _map(map) {}

    // In cells, both ends included.
    int measure(WalkGraph::NodeId start, WalkGraph::NodeId target);

    // For when the graph has changed.
    void forget() { _numReached = 0; }

private:
    void restart(WalkGraph::NodeId start);

    const WalkGraph& _map;
    std::vector<int> _lengths;

    // The start first. Those from `_next` on have not been looked beyond yet.
    std::vector<WalkGraph::NodeId> _reached;
    std::size_t _numReached = 0;
    std::size_t _next = 0;
};
