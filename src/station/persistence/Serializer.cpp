/*
 * Gives objects their ids and turns the table into JSON, where position equals id.
 */
#include "station/persistence/Serializer.h"

#include "station/persistence/RecordWriter.h"
#include "station/persistence/SavedClasses.h"

int Serializer::registerObject(const Serializable& object) {
    std::size_t& id = object._serializerid;
    // An id left by an earlier save, or the initial 0, may lie in range yet belong to another
    // object, so the slot must also point back here.
    if (id >= _objects.size() || _objects[id] != &object) {
        id = _objects.size();
        _objects.push_back(&object);
    }
    return static_cast<int>(id);
}

std::string Serializer::serializeObjects() {
    // Writing a record registers what it refers to, so the table grows under the loop.
    std::string json = "[";
    // Goes by index because registerObject may reallocate the vector while a record is being
    // written.
    for (std::size_t id = 0; id < _objects.size(); ++id) {
        const Serializable& object = *_objects[id];
        json += id == 0 ? R"({"t":")" : R"(,{"t":")";
        json += SavedClasses::pathOf(object);
        json += R"(","data":)";
        RecordWriter::writeRecord(json, *this, object);
        json += '}';
    }
    json += ']';
    return json;
}

std::string Serializer::serializeInline(const Serializable& object) {
    std::string json;
    Serializer table;
    RecordWriter::writeRecord(json, table, object);
    return json;
}
