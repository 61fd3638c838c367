/*
 * Keeps a line of shape numbers topped up to at least four. getRoom builds from the front number
 * and leaves it there, next drops it, and returnRoom slips an unfinished room's number back in. A
 * change to the line ends in refill, so there is a front to read.
 */
#include "station/RoomQueue.h"

#include "platform/Random.h"
#include "station/grid/GridManager.h"
#include "station/rooms/Room.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t LIST_SIZE = 4;
constexpr int RETRY_LIMIT = 6;
constexpr int RETURN_PLACE = 2;

// T, L, J, S, Z, I, and the square last.
constexpr std::array<std::array<CellPos, 4>, RoomQueue::SHAPE_COUNT> SHAPES{{
    {{{1, 0}, {0, 1}, {1, 1}, {1, 2}}},
    {{{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
    {{{1, 0}, {1, 1}, {1, 2}, {0, 2}}},
    {{{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
    {{{1, 0}, {1, 1}, {0, 1}, {0, 2}}},
    {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
}};

} // namespace

void RoomQueue::reset(bool isNewStation) {
    _shapes.clear();
    // Without this, a station that already has rooms gets a fresh deal that leaves out the square.
    if (isNewStation)
        _shapes.push_back(FIRST_SHAPE);
    refill(isNewStation);
}

std::unique_ptr<Room> RoomQueue::getRoomShape(int shape) {
    auto room = std::make_unique<Room>(CellType::floor, shape);
    for (const CellPos position : SHAPES.at(static_cast<std::size_t>(shape)))
        room->set(position, std::make_shared<Cell>(CellType::floor));
    GridManager::mergeAndMarkDoors(*room);
    room->calcCenter();
    return room;
}

std::unique_ptr<Room> RoomQueue::getRoom() const {
    return getRoomShape(_shapes.front());
}

void RoomQueue::next() {
    _shapes.erase(_shapes.begin());
    refill(true);
}

void RoomQueue::returnRoom(const Room& room) {
    if (room.constructed())
        return;

    // Third in line. Returning 6 to 2, 5, 0, 4 gives 2, 5, 6, 0, 4, which needs no refill. Of a
    // repeat, the earlier copy stays.
    _shapes.insert(_shapes.begin() + RETURN_PLACE, room.shape);
    std::vector<int> distinct;
    for (const int shape : _shapes)
        if (std::ranges::count(distinct, shape) == 0)
            distinct.push_back(shape);
    _shapes = std::move(distinct);
    refill(true);
}

void RoomQueue::refill(bool allowSquare) {
    while (_shapes.size() < LIST_SIZE)
        _refill(allowSquare);
}

void RoomQueue::_refill(bool allowSquare) {
    int shape = 0;
    for (int attempt = 1; attempt <= RETRY_LIMIT; ++attempt) {
        // The square is the last shape, so drawing from one fewer leaves it out. If six draws in a
        // row hit waiting shapes, the sixth is taken all the same.
        shape = static_cast<int>(randomIndex(allowSquare ? SHAPE_COUNT : SHAPE_COUNT - 1));
        if (std::ranges::count(_shapes, shape) == 0)
            break;
    }
    _shapes.push_back(shape);
}
