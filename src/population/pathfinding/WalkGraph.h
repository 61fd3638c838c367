#pragma once

#include "station/grid/Cell.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class Grid;

// The steps that a minion can take on a grid, laid out for searching: one node for each cell, numbered in the
// grid's order. A step needs a link on the cell that it leaves, and a cell that can be entered.
class WalkGraph {
public:
    using NodeId = std::uint32_t;
    static constexpr NodeId NONE = static_cast<NodeId>(-1);

    struct Node {
        CellPos position;

        // By direction, and the node's own id where the way is barred: a search has always been there.
        std::array<NodeId, 4> steps;
    };

    void rebuild(const Grid& grid);

    NodeId find(CellPos position) const;
    const Node& operator[](NodeId id) const { return _nodes[id]; }
    std::size_t size() const { return _nodes.size(); }

    static bool notWalkable(const Cell& cell);

private:
    std::vector<Node> _nodes;
    std::unordered_map<CellPos, NodeId> _ids;
};
