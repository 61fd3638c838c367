/*
 * Searches outward from the start, always taking the open node with the lowest estimated cost, and
 * then follows parents back from the target to build the path.
 */
#include "population/pathfinding/Astar.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int COST_ORTHOGONAL = 10;
constexpr std::array SEARCH_ORDER{Cell::E, Cell::W, Cell::S, Cell::N};

int distManhattan(CellPos from, CellPos to) {
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

} // namespace

void Astar::findPath(WalkGraph::NodeId start, WalkGraph::NodeId target, std::vector<CellPos>& path) {
    path.clear();
    forgetLastSearch();
    // The start is its own parent, which marks it as opened and keeps a neighbour from adding it
    // again.
    _parents[start] = start;
    _nodes.push_back({start, 0, 0});

    for (std::size_t next = 0; next < _nodes.size(); ++next) {
        // A copy, because addNode can reallocate the list.
        const Node node = _nodes[next];
        if (node.id == target) {
            getPath(start, target, path);
            return;
        }
        for (const Cell::Direction direction : SEARCH_ORDER)
            if (const WalkGraph::NodeId step = _map[node.id].steps[direction];
                _parents[step] == WalkGraph::NONE)
                addNode(node, step, _map[target].position);
    }
}

// Most trips are a step or two, so only what was touched is cleared.
void Astar::forgetLastSearch() {
    // Done before the resize, as old ids may lie beyond a graph that has shrunk.
    for (const Node& node : _nodes)
        _parents[node.id] = WalkGraph::NONE;
    _parents.resize(_map.size(), WalkGraph::NONE);
    _nodes.clear();
}

void Astar::addNode(const Node& parent, WalkGraph::NodeId id, CellPos goal) {
    _parents[id] = parent.id;

    const int GCost = parent.GCost + COST_ORTHOGONAL;
    // A step costs 10 but a cell of distance only 1, so the estimate mainly separates equal
    // lengths. From a parent at 20, a node 4 cells from the goal gets 30 + 4 = 34.
    const int FCost = GCost + distManhattan(_map[id].position, goal);

    // It costs more than its parent, so it never sinks among the closed nodes.
    auto place = _nodes.emplace(_nodes.end());
    for (; place[-1].FCost >= FCost; --place)
        *place = place[-1];
    *place = {id, GCost, FCost};
}

void Astar::getPath(WalkGraph::NodeId start, WalkGraph::NodeId target, std::vector<CellPos>& path) const {
    for (WalkGraph::NodeId id = target; id != start; id = _parents[id])
        path.push_back(_map[id].position);
    path.push_back(_map[start].position);
    std::reverse(path.begin(), path.end());
}
