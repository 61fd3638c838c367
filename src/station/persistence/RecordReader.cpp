/*
 * Turns the JSON fields of one record into checked values, and its ids into objects through the
 * Deserializer. Reads go through field() or list(), and range checks through inRange, so a missing
 * key, a wrong kind or a bad range throws a LoadError that names the key. The reader holds only
 * references, so the JSON and the Deserializer have to outlive it.
 */
#include "station/persistence/RecordReader.h"

#include "platform/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using nlohmann::json;

[[noreturn]] void fail(std::string_view key, std::string_view problem) {
    throw LoadError(concat("\"", key, "\" ", problem));
}

double inRange(std::string_view key, double value, double min, double max) {
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(value >= min && value <= max))
        fail(key, "is out of range");
    return value;
}

double toReal(std::string_view key, const json& value, double min, double max) {
    if (!value.is_number())
        fail(key, "is not a number");
    return inRange(key, value.get<double>(), min, max);
}

int toInteger(std::string_view key, const json& value, int min, int max) {
    // The range is checked before the cast, since casting a double that int can't hold is
    // undefined. A fraction is cut off: 3.7 reads as 3.
    return static_cast<int>(toReal(key, value, min, max));
}

// The numbers of a list may also be written as texts.
int elementToInteger(std::string_view key, const json& value, int min, int max) {
    // A text without a leading number falls through to toInteger, which refuses it.
    if (value.is_string())
        if (const std::optional<int> number = parseLeadingInt(value.get_ref<const std::string&>()))
            return static_cast<int>(inRange(key, *number, min, max));
    return toInteger(key, value, min, max);
}

} // namespace

RecordReader::RecordReader(const json& record, Deserializer& load) : _record(record), _load(load) {
    LoadError::unless(record.is_object(), "a record is not an object");
}

bool RecordReader::has(std::string_view key) const {
    return _record.contains(key);
}

bool RecordReader::hasRecord(std::string_view key) const {
    // has() comes first because field() throws on a missing key, and here absence is a plain
    // false.
    return has(key) && field(key).is_object();
}

bool RecordReader::isNull(std::string_view key) const {
    return field(key).is_null();
}

bool RecordReader::flag(std::string_view key) const {
    const json& value = field(key);
    if (!value.is_boolean())
        fail(key, "is neither true nor false");
    return value.get<bool>();
}

int RecordReader::integer(std::string_view key, int min, int max) const {
    return toInteger(key, field(key), min, max);
}

double RecordReader::real(std::string_view key, double min, double max) const {
    return toReal(key, field(key), min, max);
}

std::string_view RecordReader::text(std::string_view key) const {
    const json& value = field(key);
    if (!value.is_string())
        fail(key, "is not a text");
    // Bound by reference, so the view points into the JSON's own string and is valid only as long
    // as that is.
    return value.get_ref<const std::string&>();
}

RecordReader RecordReader::record(std::string_view key) const {
    return {field(key), _load};
}

void RecordReader::deserializeBoolArray(std::string_view key, std::span<bool> target) const {
    const json& values = list(key);
    // Unlike flag(), this throws on no element: whatever is not a number equal to 1 reads as
    // false, even a JSON true.
    for (std::size_t i = 0; i < std::min(values.size(), target.size()); ++i)
        target[i] = values[i].is_number() && values[i].get<double>() == 1;
}

void RecordReader::deserializeIntArray(std::string_view key, std::span<int> target, int min, int max) const {
    const json& values = list(key);
    for (std::size_t i = 0; i < std::min(values.size(), target.size()); ++i)
        target[i] = elementToInteger(key, values[i], min, max);
}

std::vector<std::shared_ptr<Cell>> RecordReader::shareList(std::string_view key) const {
    return mapIds(key, [this](int id) { return _load.share(id); });
}

const json& RecordReader::field(std::string_view key) const {
    const auto found = _record.find(key);
    if (found == _record.end())
        fail(key, "is missing");
    return *found;
}

const json& RecordReader::list(std::string_view key) const {
    const json& value = field(key);
    if (!value.is_array())
        fail(key, "is not a list");
    return value;
}

std::vector<int> RecordReader::ids(std::string_view key) const {
    // Sized to the list, so that each element is read. The minimum of 0 refuses NONE, so a list
    // can't hold empty references.
    std::vector<int> result(list(key).size());
    deserializeIntArray(key, result, 0, LIMIT);
    return result;
}
