#pragma once

#include "station/grid/Cell.h"

#include <vector>

class Inventory;

// A material field: the stock that extractors beside it draw on. It is a pattern of five by five squares
// without the corners, one for each unit left.
class ResourceCell final : public Cell {
public:
    static constexpr int SIDE = 5;
    static constexpr int NUM_CELLS = SIDE * SIDE;

    ResourceCell();
    explicit ResourceCell(Blank blank) : Cell(blank) {}

    // Whole units. An upgraded extractor uses up less than one for each unit that it takes.
    int value() const;
    bool hasResources() const { return value() > 0; }
    void getResource(Inventory& targetInventory);

    // The squares that are left. The first is the next to go.
    const std::vector<CellPos>& subcells() const { return _subcells; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    void initSubcells();
    void dropSubcells();

    std::vector<CellPos> _subcells;
    double _value = 0;
};
