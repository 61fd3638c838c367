#pragma once

#include "station/persistence/Serializable.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

class Cell;

// One load of an object table. It owns what it makes until all is known to be well, and then hands the lot
// to the station. Records are read from a queue rather than by recursion, so no save can exhaust the stack.
// Whatever is wrong with a save throws LoadError.
class Deserializer {
public:
    static constexpr int NONE = -1;

    static std::unique_ptr<Station> deserializeObjects(std::string_view json, int stationId);

    // Fills an object that stands alone from its record.
    static void deserializeInline(std::string_view json, Serializable& object);

    // The one instance with this id. A cell can be shared any number of times, and anything taken once.
    Serializable& fetch(int id);
    std::shared_ptr<Cell> share(int id);
    std::unique_ptr<Serializable> take(int id);

private:
    struct Slot {
        Serializable* object = nullptr;
        std::unique_ptr<Serializable> unclaimed;
        std::shared_ptr<Cell> shared;

        // How many references away from the station it was first met.
        int depth = 0;
    };

    explicit Deserializer(const nlohmann::json& table);

    Slot& slotOf(int id);
    void readAllRecords();

    const nlohmann::json& _data;
    std::vector<Slot> _slots;
    std::vector<std::size_t> _madeIds;
    int _depth = 0;
};
