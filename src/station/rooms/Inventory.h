#pragma once

#include "station/persistence/Serializable.h"
#include "util/Enumerations.h"

#include <array>

class Room;

// What a room holds, and how much it can hold. While the room is being built its capacities are its price,
// so a full inventory means that everything has been delivered. `Resource::empty` is never counted.
class Inventory final : public Serializable {
public:
    // No save may hold or ask for more than this of anything.
    static constexpr int MAX_AMOUNT = 1000;

    explicit Inventory(Room& room) : _room(&room) {}
    explicit Inventory(Blank) {}

    int get(Resource type) const { return _resources[indexOf(type)]; }
    int getMax(Resource type) const;
    bool has(Resource type) const { return get(type) > 0; }
    bool hasRoom(Resource type) const { return get(type) < getMax(type); }
    double fullness(Resource type) const { return static_cast<double>(get(type)) / getMax(type); }

    // Whatever does not fit is lost, and nothing stops an amount at zero. Both return the amount now held.
    int add(Resource type, int count = 1);
    int remove(Resource type, int count = 1);

    // Lowering a capacity takes nothing away.
    void setMax(Resource type, int count = 1);
    void transfer(Inventory& target);

    // Clears the capacities too.
    void reset();

    const Room* room() const { return _room; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    // Saves have one more slot than there are resources.
    using Amounts = std::array<int, COUNT<Resource> + 1>;

    Amounts _resources{};
    Amounts _max{};
    Room* _room = nullptr;
};
