#include "station/persistence/RecordWriter.h"

#include <cmath>

void RecordWriter::writeRecord(std::string& json, Serializer& table, const Serializable& object) {
    RecordWriter record(json, table);
    json += '{';
    object._serialize(record);
    record.endRecord();
}

void RecordWriter::beginRecord(std::string_view key) {
    beginField(key);
    _json += '{';
}

void RecordWriter::beginField(std::string_view key) {
    separate('{');
    _json += '"';
    _json += key;
    _json += "\":";
}

void RecordWriter::separate(char opening) {
    if (_json.back() != opening)
        _json += ',';
}

void RecordWriter::put(double value) {
    // Better a save that fails and keeps the old file than one that can never be read.
    if (!std::isfinite(value))
        throw std::domain_error("a saved number is not finite");
    append(_json, value);
}
