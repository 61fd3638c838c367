#include "station/persistence/Deserializer.h"

#include "station/Station.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/SavedClasses.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

// The longest true chains run through the targets of the dead, and are a few dozen long.
constexpr int MAX_DEPTH = 1000;

nlohmann::json parse(std::string_view text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    LoadError::unless(!parsed.is_discarded(), "not JSON");
    return parsed;
}

} // namespace

std::unique_ptr<Station> Deserializer::deserializeObjects(std::string_view json, int stationId) {
    const nlohmann::json table = parse(json);
    LoadError::unless(table.is_array(), "the object table is not a list");

    Deserializer load(table);
    std::unique_ptr<Station> station = RecordReader::downcast<Station>(load.take(stationId));
    load.readAllRecords();

    // The station comes last: its upgrades change the settings, which a refused save has to leave alone.
    for (auto id = load._madeIds.rbegin(); id != load._madeIds.rend(); ++id)
        load._slots[*id].object->finishLoading(*station);

    // Shared cells have their grids. What nobody has claimed are the rooms, the actors and the retired.
    for (Slot& slot : load._slots)
        if (slot.unclaimed)
            station->keep(std::move(slot.unclaimed));
    return station;
}

void Deserializer::deserializeInline(std::string_view json, Serializable& object) {
    const nlohmann::json record = parse(json);
    const nlohmann::json emptyTable = nlohmann::json::array();
    Deserializer load(emptyTable);
    object.deserialize(RecordReader(record, load));
}

Serializable& Deserializer::fetch(int id) {
    return *slotOf(id).object;
}

std::shared_ptr<Cell> Deserializer::share(int id) {
    Slot& slot = slotOf(id);
    if (!slot.shared)
        slot.shared = RecordReader::downcast<Cell>(take(id));
    return slot.shared;
}

std::unique_ptr<Serializable> Deserializer::take(int id) {
    Slot& slot = slotOf(id);
    LoadError::unless(slot.unclaimed != nullptr, "an object has two owners");
    return std::move(slot.unclaimed);
}

Deserializer::Deserializer(const nlohmann::json& table) : _data(table), _slots(table.size()) {}

Deserializer::Slot& Deserializer::slotOf(int id) {
    LoadError::unless(id >= 0 && std::cmp_less(id, _slots.size()), "an id lies outside the table");
    const auto index = static_cast<std::size_t>(id);

    Slot& slot = _slots[index];
    if (!slot.object) {
        LoadError::unless(_depth < MAX_DEPTH, "a chain of references is too long");
        slot.unclaimed = SavedClasses::create(RecordReader(_data[index], *this).text("t"));
        slot.object = slot.unclaimed.get();
        slot.depth = _depth + 1;
        _madeIds.push_back(index);
    }
    return slot;
}

void Deserializer::readAllRecords() {
    // Reading a record makes the objects that it refers to, so the queue grows under the loop.
    for (std::size_t next = 0; next < _madeIds.size(); ++next) {
        const std::size_t id = _madeIds[next];
        _depth = _slots[id].depth;
        _slots[id].object->deserialize(RecordReader(_data[id], *this).record("data"));
    }
}
