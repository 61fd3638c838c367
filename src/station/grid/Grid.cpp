/*
 * Keeps cells in two structures at once: _cells holds them alive and in order, _byPosition finds
 * them by place. set, removeAt, takeCells and finishLoading have to keep the two in step. set also
 * writes the position into the cell itself, and since grids can share a cell, every grid that
 * holds it sees the change. The bounds grow with each cell that is added, but the diagonal and the
 * centre change only in calcBounds and calcCenter.
 */
#include "station/grid/Grid.h"

#include "display/Lib.h"
#include "display/geometry/Math.h"
#include "platform/Random.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"

#include <algorithm>
#include <utility>

namespace {

// Lies outside every coordinate that a save may hold, so the first cell that calcBounds looks at
// replaces it.
constexpr int BEYOND_ANY_CELL = Cell::MAX_COORDINATE + 1;

CellPos nearestCell(Point point) {
    return {roundToInt(point.x), roundToInt(point.y)};
}

} // namespace

Cell* Grid::cellAt(int index) const {
    return index >= 0 && index < numCells() ? _cells[static_cast<std::size_t>(index)].get() : nullptr;
}

// The grid must hold at least one cell.
Cell& Grid::getRandomCell() const {
    return *_cells[randomIndex(_cells.size())];
}

Cell* Grid::get(CellPos position) const {
    const auto found = _byPosition.find(position);
    return found == _byPosition.end() ? nullptr : found->second;
}

// Goes through the station's coordinates: (1,0) in a grid with offset (5,3) is (6,3) in a grid
// with offset zero.
Cell* Grid::getUsingGridSpace(const Grid& other, CellPos position) const {
    return get(position + other.offset - offset);
}

void Grid::set(CellPos position, std::shared_ptr<Cell> cell, bool unshiftInsteadOfPush) {
    if (!cell) {
        removeAt(position);
        return;
    }

    // Creates a null entry when the place is free, which is how the lines below tell a new place
    // from a taken one.
    Cell*& found = _byPosition[position];
    if (found)
        Lib::trace("overwriting cell at ", found->toString());
    // When two cells share a place, both stay listed. The entry keeps to the later one, so a cell
    // put in front does not replace it.
    if (!found || !unshiftInsteadOfPush)
        found = cell.get();

    cell->x = position.x;
    cell->y = position.y;
    _cells.insert(unshiftInsteadOfPush ? _cells.begin() : _cells.end(), std::move(cell));
    widenBounds(position);
}

void Grid::setUsingGridSpace(const Grid& other, CellPos position, std::shared_ptr<Cell> cell) {
    set(position + other.offset - offset, std::move(cell));
}

// The bounds, the centre and the offset stay as they were.
void Grid::clear() {
    _cells.clear();
    _byPosition.clear();
}

bool Grid::isOverlapping(const Grid& other) const {
    return std::ranges::any_of(other._cells, [&](const auto& cell) {
        return getUsingGridSpace(other, cell->getPosition()) != nullptr;
    });
}

// Looks only at the four sides, so cells that touch at a corner do not count. It does not rule out
// that the grids overlap.
bool Grid::isAdjacent(const Grid& other) const {
    for (const auto& cell : other._cells)
        for (const Cell::Direction direction : Cell::DIRECTIONS)
            if (getUsingGridSpace(other, cell->beside(direction)))
                return true;
    return false;
}

void Grid::merge(Grid& other) {
    // The other grid is emptied first, because set rewrites the position in the shared cell and
    // the old entries would no longer match.
    for (const auto& cell : other.takeCells()) {
        setUsingGridSpace(other, cell->getPosition(), cell);
        // The cell's position is already in this grid's coordinates here.
        other.set(cell->getPosition(), cell);
    }
    // Only after the loop, since setUsingGridSpace needs the old offset to convert each position.
    other.offset = offset;

    for (Grid* grid : {&other, this}) {
        grid->calcBounds();
        grid->calcCenter();
    }
}

// A row (0,0), (1,0), (2,0) becomes the column (0,0), (0,1), (0,2). Its centre moves from (1,0) to
// (0,1), so the offset changes by (1,-1) and the middle cell stays where it was on the station.
// The bounds and the centre must be exact beforehand.
void Grid::rotate() {
    const Point oldCenter = _avgCenter;
    const int oldMaxY = _max.y;
    for (const auto& cell : takeCells()) {
        set({oldMaxY - cell->y, cell->x}, cell);
        cell->rotate();
    }
    calcBounds();
    calcCenter();
    offset = offset + nearestCell(oldCenter) - nearestCell(_avgCenter);
}

std::unique_ptr<Grid> Grid::clone() const {
    auto copy = std::make_unique<Grid>();
    copy->offset = offset;
    for (const auto& cell : _cells)
        copy->set(cell->getPosition(), cell->clone());
    copy->calcBounds();
    copy->calcCenter();
    return copy;
}

// Without cells the minimum stays above the maximum, and width and height are negative. The next
// cell added still sets the bounds correctly.
void Grid::calcBounds() {
    _min = {BEYOND_ANY_CELL, BEYOND_ANY_CELL};
    _max = {-BEYOND_ANY_CELL, -BEYOND_ANY_CELL};
    for (const auto& cell : _cells)
        widenBounds(cell->getPosition());
    _maxDistance = CellPos{width(), height()}.toPoint().length();
}

// This is the middle of the bounds, not the average of the cells, and needs calcBounds to have run
// first.
void Grid::calcCenter() {
    _avgCenter = (_min + _max).toPoint() / 2;
}

void Grid::_serialize(RecordWriter& record) const {
    record.writeList("cells", _cells);
    record.write("offsetX", offset.x);
    record.write("offsetY", offset.y);
}

// Fills only the list. Lookups by position work once finishLoading has built the index.
void Grid::deserialize(const RecordReader& record) {
    _cells = record.shareList("cells");
    offset = {record.integer("offsetX"), record.integer("offsetY")};
}

void Grid::finishLoading(const Station&) {
    LoadError::unless(offset == CellPos(), "a grid lies apart from the station");
    // emplace does not overwrite, so a second cell in one place makes the load fail, although set
    // would accept it.
    for (const auto& cell : _cells)
        LoadError::unless(_byPosition.emplace(cell->getPosition(), cell.get()).second,
                          "two cells lie in one place");
    calcBounds();
    calcCenter();
}

void Grid::moveToFront(const Cell& cell) {
    const auto found =
        std::ranges::find_if(_cells, [&cell](const auto& listed) { return listed.get() == &cell; });
    // The cells that stood before it move back by one and keep their order.
    if (found != _cells.end())
        std::rotate(_cells.begin(), found, found + 1);
}

// Leaves the bounds alone. The callers put the cells back with set and then recalculate.
std::vector<std::shared_ptr<Cell>> Grid::takeCells() {
    _byPosition.clear();
    return std::exchange(_cells, {});
}

void Grid::removeAt(CellPos position) {
    if (const Cell* removed = get(position)) {
        _byPosition.erase(position);
        std::erase_if(_cells, [removed](const auto& cell) { return cell.get() == removed; });
        // Another cell may have shared the place. It becomes the one that is found, and of several
        // the last in the list wins.
        for (const auto& cell : _cells)
            if (cell->getPosition() == position)
                _byPosition[position] = cell.get();
    } else {
        Lib::trace("removing cell that does not exist at ", position.x, ",", position.y);
    }
    calcBounds();
}

void Grid::widenBounds(CellPos position) {
    _min = {std::min(_min.x, position.x), std::min(_min.y, position.y)};
    _max = {std::max(_max.x, position.x), std::max(_max.y, position.y)};
}
