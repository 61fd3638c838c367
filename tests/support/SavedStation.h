#pragma once

#include "station/Station.h"
#include "station/persistence/Deserializer.h"
#include "station/persistence/Serializer.h"

#include <memory>
#include <string>

// A station's object table as JSON text, with the station first, and the way back.
inline std::string saveStation(const Station& station) {
    Serializer table;
    table.registerObject(station);
    return table.serializeObjects();
}

inline std::unique_ptr<Station> loadStation(std::string_view json) {
    return Deserializer::deserializeObjects(json, 0);
}
