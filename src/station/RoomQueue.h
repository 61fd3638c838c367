#pragma once

#include <memory>
#include <vector>

class Room;

// Which shape the player gets next. The player only chooses a room's type; its shape is one of the seven
// blocks of four cells, dealt so that the same one seldom waits twice.
class RoomQueue {
public:
    static constexpr int SHAPE_COUNT = 7;

    // Every station starts with this one, which fits the core's doorstep as the tutorial shows it.
    static constexpr int FIRST_SHAPE = 3;

    RoomQueue() { reset(true); }

    void reset(bool isNewStation);

    // The next one first. There are always at least four.
    const std::vector<int>& shapes() const { return _shapes; }

    // A corridor at the origin that is part of no station. Taking the front shape does not use it up.
    static std::unique_ptr<Room> getRoomShape(int shape);
    std::unique_ptr<Room> getRoom() const;
    void next();

    // The shape of a room that was never finished comes up again soon.
    void returnRoom(const Room& room);

private:
    void refill(bool allowSquare);

    // Deals one more shape, which is seldom one that is waiting already.
    void _refill(bool allowSquare);

    std::vector<int> _shapes;
};
