/*
 * Keeps a fractional stock of material and a shuffled list of squares that shrinks along with it.
 * The stock decides: each withdrawal lowers it and then trims the list to the whole units left. Of
 * the two only the stock is saved, so loading builds a newly shuffled pattern and trims it to fit.
 */
#include "station/grid/ResourceCell.h"

#include "display/geometry/Math.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "station/rooms/Inventory.h"
#include "util/ArrayTools.h"
#include "util/settings/Settings.h"

#include <utility>

ResourceCell::ResourceCell() : Cell(CellType::resourceMaterial) {
    renderable = false;
    constructed = true;
    initSubcells();
    // 25 squares less the 4 corners, so a new field starts at 21.
    _value = static_cast<double>(_subcells.size());
}

int ResourceCell::value() const {
    return floorToInt(_value);
}

void ResourceCell::getResource(Inventory& targetInventory) {
    if (!hasResources())
        return;
    // With a multiplier of 0.5, a stock of 3 goes to 2.5, value() to 2, and one square drops.
    _value -= Settings::HARVESTER_CONSUME_MULTIPLIER;
    dropSubcells();
    targetInventory.add(Resource::material);
}

void ResourceCell::_serialize(RecordWriter& record) const {
    Cell::_serialize(record);
    record.write("value", _value);
}

void ResourceCell::deserialize(const RecordReader& record) {
    Cell::deserialize(record);
    _value = record.real("value");
    initSubcells();
    dropSubcells();
}

void ResourceCell::initSubcells() {
    const auto isEdge = [](int line) { return line == 0 || line == SIDE - 1; };

    _subcells.clear();
    for (int i = 0; i < NUM_CELLS; ++i)
        if (const CellPos subcell{i % SIDE, i / SIDE}; !isEdge(subcell.x) || !isEdge(subcell.y))
            _subcells.push_back(subcell);
    ArrayTools::shuffle(_subcells);
}

void ResourceCell::dropSubcells() {
    // cmp_less keeps a negative value below the size. A plain comparison would turn it into a huge
    // unsigned number and drop nothing.
    while (!_subcells.empty() && std::cmp_less(value(), _subcells.size()))
        _subcells.erase(_subcells.begin());
}
