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
    _parents.assign(_map.size(), WalkGraph::NONE);
    _parents[start] = start;
    _openList.assign(1, {start, 0, 0});

    while (!_openList.empty()) {
        const Node node = _openList.back();
        _openList.pop_back();
        if (node.id == target) {
            getPath(start, target, path);
            return;
        }
        for (const Cell::Direction direction : SEARCH_ORDER)
            if (const WalkGraph::NodeId next = _map[node.id].steps[direction]; next != WalkGraph::NONE)
                addNode(node, next, _map[target].position);
    }
}

void Astar::addNode(const Node& parent, WalkGraph::NodeId id, CellPos goal) {
    if (_parents[id] != WalkGraph::NONE)
        return;
    _parents[id] = parent.id;

    const int GCost = parent.GCost + COST_ORTHOGONAL;
    const int FCost = GCost + distManhattan(_map[id].position, goal);
    const auto place =
        std::ranges::find_if(_openList, [FCost](const Node& open) { return open.FCost < FCost; });
    _openList.insert(place, {id, GCost, FCost});
}

void Astar::getPath(WalkGraph::NodeId start, WalkGraph::NodeId target, std::vector<CellPos>& path) const {
    for (WalkGraph::NodeId id = target; id != start; id = _parents[id])
        path.push_back(_map[id].position);
    path.push_back(_map[start].position);
    std::reverse(path.begin(), path.end());
}
