#pragma once

#include "population/pathfinding/WalkGraph.h"

#include <vector>

// Finds a shortest path. Which of several it finds is settled by the order in which it tries the directions,
// and by taking the newest among equally promising nodes. Its lists are reused from search to search.
class Astar {
public:
    explicit Astar(const WalkGraph& map) : _map(map) {}

    // Both ends are on the path. It is left empty when there is none.
    void findPath(WalkGraph::NodeId start, WalkGraph::NodeId target, std::vector<CellPos>& path);

private:
    struct Node {
        WalkGraph::NodeId id;
        int GCost;
        int FCost;
    };

    void forgetLastSearch();
    void addNode(const Node& parent, WalkGraph::NodeId id, CellPos goal);
    void getPath(WalkGraph::NodeId start, WalkGraph::NodeId target, std::vector<CellPos>& path) const;

    const WalkGraph& _map;

    // In the order in which they are taken: the closed ones, and then the open, the most promising first.
    std::vector<Node> _nodes;

    // By node, and NONE for one that has not been opened. A node keeps the parent that it was first given.
    std::vector<WalkGraph::NodeId> _parents;
};
