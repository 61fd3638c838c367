/*
 * Walks through a station once and notes a line of text for each rule it finds broken. The
 * constructor does all the work, and the rooms must come first, because they record their cells in
 * a set that the pass over the cells looks up. A fault does not end the walk, so one cause can
 * give several lines.
 */
#include "support/Soundness.h"

#include "platform/Strings.h"
#include "population/actors/Enemy.h"
#include "population/actors/Minion.h"
#include "station/Station.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

class Inspection {
public:
    explicit Inspection(const Station& station) : _station(station) {
        for (const Room* room : station.rooms)
            checkRoom(*room);
        for (const auto& cell : station.cellsOrdered())
            checkCell(*cell);
        for (const Minion* minion : station.minions)
            checkMinion(*minion);
        for (const Enemy* enemy : station.enemies)
            checkActor(*enemy);
    }

    std::vector<std::string> faults;

private:
    void expect(bool sound, const char* fault, Point place) {
        if (!sound)
            faults.push_back(concat(fault, " at ", place.x, ",", place.y));
    }

    // Compares addresses, so a different cell at the same position does not count.
    bool holds(const Cell& cell) const { return _station.get(cell.getPosition()) == &cell; }

    void checkRoom(const Room& room) {
        const Point place = room.entrance->center();
        expect(room.get(room.entrance->getPosition()) == room.entrance, "an entrance outside its room",
               place);
        // A finished room passes before its doorstep is looked at, so only a building site needs
        // one.
        expect(room.constructed() || holds(*room.doorstep), "a building site without a doorstep", place);
        for (const Resource resource : allValues<Resource>())
            expect(room.inventory->get(resource) >= 0, "a negative amount", place);

        for (const auto& cell : room.cellsOrdered()) {
            expect(holds(*cell), "a room's cell that the station lacks", cell->center());
            // Insertion fails if the cell was recorded before.
            expect(_roomCells.insert(cell.get()).second, "a cell in two rooms", cell->center());
        }
    }

    void checkCell(const Cell& cell) {
        // These may stand without a room. A corridor still under construction may not.
        const bool isOfTheMap = cell.type == CellType::resourceMaterial || cell.type == CellType::enemy ||
                                (cell.type == CellType::floor && cell.constructed);
        expect(holds(cell), "two cells in one place", cell.center());
        expect(isOfTheMap || _roomCells.contains(&cell), "a cell without its room", cell.center());

        for (const Cell::Direction direction : Cell::DIRECTIONS) {
            const Cell* neighbour = _station.get(cell.beside(direction));
            // A link toward an empty position fails too. A one-sided link is reported by the cell
            // that has it.
            expect(!cell.links[direction] || (neighbour && neighbour->links[Cell::opposite(direction)]),
                   "a link that is not mutual", cell.center());
        }
    }

    void checkMinion(const Minion& minion) {
        checkActor(minion);
        expect(holds(*minion.currentCell), "a minion off the station", minion.position());
        const Room* home = minion.task->homeRoom;
        // Only the pointer is compared, so a room that no longer exists is not touched. A task
        // without a home room passes.
        expect(!home || std::ranges::count(_station.rooms, home) == 1, "a task in a room that is gone",
               minion.position());
    }

    void checkActor(const Actor& actor) {
        // One infinite or NaN coordinate spoils the sum, so a single test covers all three.
        expect(std::isfinite(actor.x + actor.y + actor.z), "an actor that is nowhere", actor.position());
        expect(actor.hp >= 0 && actor.hp <= actor.maxHp, "health out of bounds", actor.position());
    }

    const Station& _station;
    std::unordered_set<const Cell*> _roomCells;
};

} // namespace

std::vector<std::string> findFaults(const Station& station) {
    return Inspection(station).faults;
}
