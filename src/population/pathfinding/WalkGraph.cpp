/*
 * Turns the grid's cells and links into numbered nodes whose steps can be followed without further
 * checks.
 */
#include "population/pathfinding/WalkGraph.h"

#include "station/grid/Grid.h"

void WalkGraph::rebuild(const Grid& grid) {
    _nodes.clear();
    _ids.clear();
    for (const auto& cell : grid.cellsOrdered()) {
        const auto id = static_cast<NodeId>(_nodes.size());
        _ids[cell->getPosition()] = id;
        _nodes.push_back({cell->getPosition(), {id, id, id, id}});
    }

    // A second pass, as a link may lead to a cell numbered later. Ids index the cells and the
    // nodes alike, so both must keep the same order.
    const auto& cells = grid.cellsOrdered();
    for (NodeId id = 0; id < cells.size(); ++id) {
        for (const Cell::Direction direction : Cell::DIRECTIONS) {
            const NodeId next = cells[id]->links[direction] ? find(cells[id]->beside(direction)) : NONE;
            if (next != NONE && !notWalkable(*cells[next]))
                _nodes[id].steps[direction] = next;
        }
    }
}

WalkGraph::NodeId WalkGraph::find(CellPos position) const {
    const auto found = _ids.find(position);
    return found == _ids.end() ? NONE : found->second;
}

bool WalkGraph::notWalkable(const Cell& cell) {
    // An entrance can be entered before it is constructed, but it must still be walkable.
    return !cell.walkable || !(cell.constructed || cell.isEntrance) ||
           cell.type == CellType::resourceMaterial;
}
