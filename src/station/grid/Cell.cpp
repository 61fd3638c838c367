/*
 * Holds the state of one square and moves it to and from a save. The arrays of four flags are
 * indexed by Direction, so turning a cell shifts both arrays by one, and linking sets one flag on
 * each of the two cells. deserialize reads the fields under the names that _serialize writes, and
 * finishLoading then checks that the type suits the object.
 */
#include "station/grid/Cell.h"

#include "station/grid/ResourceCell.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"

#include <algorithm>

namespace {

constexpr std::array<bool, 4> NO_SIDES{};

// The last flag comes to the front and the others move up one: a flag on N, {1,0,0,0}, becomes one
// on E, {0,1,0,0}.
void turnClockwise(std::array<bool, 4>& sides) {
    std::rotate(sides.begin(), sides.end() - 1, sides.end());
}

} // namespace

// A field added to Cell has to be copied here by hand, unless clones should start with its
// default, as they do with walkable and spawnProgress.
std::shared_ptr<Cell> Cell::clone() const {
    auto copy = std::make_shared<Cell>(type);
    copy->x = x;
    copy->y = y;
    copy->links = links;
    copy->potentialDoors = potentialDoors;
    copy->constructed = constructed;
    copy->enemy = enemy;
    copy->isEntrance = isEntrance;
    copy->renderable = renderable;
    return copy;
}

void Cell::rotate() {
    turnClockwise(links);
    turnClockwise(potentialDoors);
}

// The neighbour must lie in that direction. With E, this cell sets links[1] and the neighbour
// links[3], its W.
void Cell::link(Direction direction, Cell& neighbour) {
    links[direction] = true;
    neighbour.links[opposite(direction)] = true;
}

bool Cell::hasLinks() const {
    return links != NO_SIDES;
}

bool Cell::hasPotentialDoors() const {
    return potentialDoors != NO_SIDES;
}

std::string Cell::toString() const {
    return concat(x, ",", y);
}

void Cell::_serialize(RecordWriter& record) const {
    record.write("x", x);
    record.write("y", y);
    record.write("type", type);
    record.write("spawnProgress", spawnProgress);
    record.write("constructed", constructed);
    record.write("isEntrance", isEntrance);
    record.write("walkable", walkable);
    record.write("enemy", enemy);
    record.write("renderable", renderable);
    record.writeList("links", links);
    record.writeList("potentialDoors", potentialDoors);
}

void Cell::deserialize(const RecordReader& record) {
    // The limit keeps each coordinate within the 16 bits that CellPos::key gives it, and inside
    // the values that Grid::calcBounds starts from.
    x = record.integer("x", -MAX_COORDINATE, MAX_COORDINATE);
    y = record.integer("y", -MAX_COORDINATE, MAX_COORDINATE);
    type = record.getEnum<CellType>("type");
    spawnProgress = record.real("spawnProgress");
    constructed = record.flag("constructed");
    isEntrance = record.flag("isEntrance");
    walkable = record.flag("walkable");
    enemy = record.flag("enemy");
    renderable = record.flag("renderable");
    record.deserializeBoolArray("links", links);
    record.deserializeBoolArray("potentialDoors", potentialDoors);
}

// The type is read from the record, but the object's class is already fixed by then, so the two
// could disagree.
void Cell::finishLoading(const Station&) {
    const bool isField = dynamic_cast<ResourceCell*>(this) != nullptr;
    LoadError::unless(isField == (type == CellType::resourceMaterial),
                      "a cell's type does not suit its class");
}
