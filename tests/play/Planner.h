#pragma once

#include "station/grid/CellPos.h"
#include "util/Enumerations.h"

#include <optional>
#include <unordered_map>
#include <vector>

class BuildManager;
class Grid;
class Station;

// The positions that a room covers, in reading order.
using Footprint = std::vector<CellPos>;

Footprint footprintOf(const Grid& room);
bool haveSameShape(const Footprint& one, const Footprint& other);

// A player's eye for where the next shape should go. It only looks, and has its own idea of the rules, so
// that the game can prove it wrong. Corridors head for the nearest monolith, and rooms huddle round the core
// without standing in their way.
class Planner {
public:
    enum class Turning { allowed, notLearnedYet };

    explicit Planner(const BuildManager& build) : _build(build) {}

    std::optional<Footprint> findSpot(CellType type, Turning turning = Turning::allowed) const;

    // Whether corridors, built or not, lead all the way to a monolith.
    bool reachesMonolith() const;

private:
    // From each free position to the nearest of some goals, around whatever is in the way.
    using Distances = std::unordered_map<CellPos, int>;

    const Station& station() const;
    bool touches(CellPos position, CellType type, bool derelict = false) const;
    bool isLegal(CellType type, const Footprint& spot) const;
    std::vector<CellPos> findFreeBeside(CellType type, bool derelict = false) const;
    std::vector<Footprint> findLegalSpots(CellType type, Turning turning) const;

    Distances measureFrom(const std::vector<CellPos>& goals) const;
    std::vector<CellPos> findLane(const Distances& distances) const;

    const BuildManager& _build;
};
