#pragma once

#include "station/grid/CellPos.h"
#include "util/Enumerations.h"

#include <optional>
#include <string_view>

class BuildManager;
class Room;
class Station;

// A player without fingers: it places rooms through the build manager, in whatever shapes the queue deals.
// What cannot be done throws std::runtime_error.
class StationBuilder {
public:
    enum class Finish { byCrew, atOnce };

    StationBuilder(BuildManager& build, Finish finish) : _build(build), _finish(finish) {}

    // Replaces the station with a new one, for where there is no game to do that.
    static Station& startGame(BuildManager& build, std::string_view map = "map");

    // Runs the station alone until its core is complete and its first crew and stock have arrived.
    static void skipOpening(Station& station);

    // Builds the room and pops its cells in, so that its module works from the next update.
    static void complete(Room& room);

    // At the legal spot nearest to the position, or to the core. The core has one way out, which anything
    // but a corridor would block.
    Room& place(CellType type, std::optional<CellPos> near = std::nullopt);
    Room* tryPlace(CellType type, std::optional<CellPos> near = std::nullopt);

    // Brings out a pending room and leaves it at that spot, if there is one.
    bool aim(CellType type, std::optional<CellPos> near = std::nullopt);

    // These lay corridors: until one touches the position, until an extractor fits beside a field, and until
    // one links to the monolith, which is claimed as that corridor completes.
    void growToward(CellPos goal);
    Room& placeExtractor();
    void reach(const Room& monolith);

private:
    struct Spot {
        CellPos offset;
        int distance;
    };

    Station& station() const;
    std::optional<Spot> findSpot(CellPos near) const;

    BuildManager& _build;
    Finish _finish;

    // While corridors grow toward it, none may wall it in.
    std::optional<CellPos> _goal;
};
