#pragma once

#include "station/grid/Cell.h"

#include <memory>
#include <unordered_map>
#include <vector>

// An ordered list of cells that can also be looked up by position. Its offset takes its coordinates to the
// station's; the station's own is zero, and so is that of every room in it.
class Grid : public Serializable {
public:
    Grid() = default;
    explicit Grid(Blank) {}

    const std::vector<std::shared_ptr<Cell>>& cellsOrdered() const { return _cells; }
    int numCells() const { return static_cast<int>(_cells.size()); }

    // Null outside the list.
    Cell* cellAt(int index) const;
    virtual Cell& getRandomCell() const;

    // Null where there is none. Of two cells in one place, the later in the list is found.
    Cell* get(CellPos position) const;
    Cell* getUsingGridSpace(const Grid& other, CellPos position) const;

    // Moves the cell to the position and lists it, last or first. Null removes the cell that is there.
    void set(CellPos position, std::shared_ptr<Cell> cell, bool unshiftInsteadOfPush = false);
    void setUsingGridSpace(const Grid& other, CellPos position, std::shared_ptr<Cell> cell);
    void clear();

    bool isOverlapping(const Grid& other) const;
    bool isAdjacent(const Grid& other) const;

    // Afterwards both grids hold the other's cells, in this grid's coordinates.
    void merge(Grid& other);

    // A quarter turn clockwise about the centre.
    void rotate();
    std::unique_ptr<Grid> clone() const;

    // Adding a cell only widens the bounds, which start at the origin. These two make them and the centre
    // exact.
    void calcBounds();
    void calcCenter();

    CellPos min() const { return _min; }
    CellPos max() const { return _max; }
    int width() const { return _max.x - _min.x + 1; }
    int height() const { return _max.y - _min.y + 1; }
    Point avgCenter() const { return _avgCenter; }

    // The diagonal of the bounds.
    double maxDistance() const { return _maxDistance; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;
    void finishLoading(const Station& root) override;

    CellPos offset;

protected:
    void moveToFront(const Cell& cell);

private:
    std::vector<std::shared_ptr<Cell>> takeCells();
    void removeAt(CellPos position);
    void widenBounds(CellPos position);

    std::vector<std::shared_ptr<Cell>> _cells;
    std::unordered_map<CellPos, Cell*> _byPosition;
    CellPos _min;
    CellPos _max;
    Point _avgCenter;
    double _maxDistance = 0;
};
