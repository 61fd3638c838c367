#pragma once

#include "station/grid/CellPos.h"
#include "station/persistence/Serializable.h"
#include "util/Enumerations.h"

#include <array>
#include <memory>
#include <string>

// One square of the station. It is shared between the station's grid and that of its room, and points at
// nothing itself.
class Cell : public Serializable, public std::enable_shared_from_this<Cell> {
public:
    // Clockwise, and used as indexes.
    enum Direction { N, E, S, W };
    static constexpr std::array DIRECTIONS{N, E, S, W};
    static constexpr std::array<CellPos, 4> STEPS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    static Direction opposite(Direction direction) { return DIRECTIONS[(direction + 2) % 4]; }

    // No save may put a cell farther than this from the origin.
    static constexpr int MAX_COORDINATE = 9999;

    explicit Cell(CellType cellType) : type(cellType) {}
    explicit Cell(Blank) {}

    // Always a plain cell, walkable and not yet animated.
    std::shared_ptr<Cell> clone() const;

    // Turns the links and doors a quarter turn clockwise.
    void rotate();

    // Joins the two cells, both ways.
    void link(Direction direction, Cell& neighbour);
    bool hasLinks() const;
    bool hasPotentialDoors() const;

    CellPos getPosition() const { return {x, y}; }
    CellPos beside(Direction direction) const { return getPosition() + STEPS[direction]; }
    Point center() const { return getPosition().toPoint(); }
    std::string toString() const;

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;
    void finishLoading(const Station& root) override;

    int x = 0;
    int y = 0;
    CellType type = CellType::_null;
    std::array<bool, 4> links{};

    // The outer edges of a block, where placing it may make a link.
    std::array<bool, 4> potentialDoors{};

    bool constructed = false;

    // Derelict: part of the map that the station has not reached yet.
    bool enemy = false;

    // A room's entrance can be walked into before the room is built.
    bool isEntrance = false;
    bool renderable = true;
    bool walkable = true;

    // A finished cell pops in as this grows from 0 to 1. Below 0 it is waiting for its turn.
    double spawnProgress = -1;
};
