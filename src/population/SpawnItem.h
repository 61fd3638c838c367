#pragma once

#include "display/geometry/Point.h"
#include "station/persistence/Serializable.h"
#include "util/Enumerations.h"

#include <optional>
#include <string_view>

class Cell;
class Room;

enum class MinionType { none, normal, instabuilder };

template <>
inline constexpr std::size_t COUNT<MinionType> = indexOf(MinionType::instabuilder) + 1;

std::string_view getTag(MinionType type);

// One arrival that is waiting for its time: a minion on a cell, or else one unit of a resource in a room.
class SpawnItem final : public Serializable {
public:
    SpawnItem(double seconds, MinionType kind, Cell& place, Point offsetInCell = {})
        : delay(seconds), minion(kind), cell(&place), offset(offsetInCell) {}
    SpawnItem(double seconds, Resource type, Room& receiver)
        : delay(seconds), resource(type), room(&receiver) {}
    explicit SpawnItem(Blank) {}

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

    double delay = 0;
    MinionType minion = MinionType::none;
    std::optional<Resource> resource;
    Cell* cell = nullptr;
    Room* room = nullptr;

    // Zero leaves the minion to stand where it likes.
    Point offset;
};
