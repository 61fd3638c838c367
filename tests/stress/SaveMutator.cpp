/*
 * Changes one thing in the text of a save and returns the new file. mutate puts the file into a
 * test platform's store, loads it with SaveData, indexes the object table in _objects and sends
 * one stored value through damageTable, damageRecord or damageValue. Table damage narrows from an
 * object to a field to a value, and the new text is spliced in where the old view lies. An
 * object's index in _objects doubles as its id in references, so findObjects has to run on the
 * same table before the damage methods.
 */
#include "stress/SaveMutator.h"

#include "platform/Strings.h"
#include "support/TestPlatform.h"
#include "util/SaveData.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view OBJECT_START = R"({"t":")";

constexpr std::array RECORD_KEYS{"enemies", "missions"};
constexpr std::array PLAIN_KEYS{"station",
                                "timestamp",
                                "version",
                                "game_mode",
                                "tutorial_time",
                                "tutorial_rotations",
                                "force_screen_scaling",
                                "tutorial_enabled",
                                "colorblind_enabled"};

// Keys whose values are taken as indexes into the object table. The size must match the number of
// names: a spare slot would be an empty view, and that would match the empty key which mutate
// passes for plain values.
constexpr std::array<std::string_view, 24> REFERENCES{
    "cells",    "rooms",    "minions",     "enemies", "queue",  "spawner",  "core",       "station",
    "entrance", "doorstep", "inventory",   "module",  "room",   "cell",     "source",     "monolithRoom",
    "task",     "minion",   "currentCell", "shooter", "target", "homeRoom", "sourceRoom", "targetCell"};

// Most are the edges of what a load accepts.
constexpr std::array NUMBERS{"0",   "-1",   "1",    "0.5",      "0.999999",   "1e-300",      "-1e-300",
                             "255", "-255", "999",  "1000",     "-1000",      "32767",       "-32768",
                             "1e6", "1e8",  "-1e8", "99999999", "2147483647", "-2147483648", "1e308"};
constexpr std::array STRANGERS{"null", "true", "\"\"", "\"7\"", "[]", "{}"};

// The part is a view into the text.
std::string replaced(std::string_view text, std::string_view part, std::string_view replacement) {
    return std::string(text).replace(static_cast<std::size_t>(part.data() - text.data()), part.size(),
                                     replacement);
}

} // namespace

std::string SaveMutator::mutate(const std::string& file) {
    TestPlatform machine;
    // This refers to the entry in the store, so it shows the rewritten file once save.save() has
    // run. The return copies it before the platform goes.
    std::string& stored = machine.files().contents[SaveData::Path()] = file;
    SaveData save;
    save.load();
    // The views must lie in the same text that damageTable gets below, because replaced() finds a
    // part by subtracting addresses.
    _objects = findObjects(save.get("objects"));
    if (_objects.empty())
        return {};

    const double lot = _random.next();
    if (lot < 0.9) {
        save.set("objects", damageTable(save.get("objects")));
    } else if (lot < 0.95) {
        const char* key = pick(RECORD_KEYS);
        save.set(key, damageRecord(save.get(key)));
    } else {
        const char* key = pick(PLAIN_KEYS);
        // With an empty key no value counts as a reference, not even that of "station", which is
        // also a name in REFERENCES.
        save.set(key, damageValue({{}, save.get(key)}));
    }
    save.save();
    return stored;
}

// Cuts the table at each object start instead of parsing it. In [{"t":"A","x":1},{"t":"B"}] the
// starts are at 1 and 17, so the first text is 17 - 1 - 1 = 15 characters long and its class path
// is A.
std::vector<SaveMutator::Object> SaveMutator::findObjects(std::string_view table) {
    std::vector<Object> objects;
    for (std::size_t start = table.find(OBJECT_START); start != table.npos;) {
        const std::size_t next = table.find(OBJECT_START, start + 1);
        const std::string_view path = table.substr(start + OBJECT_START.size());

        // Without the comma or the bracket that follows it.
        objects.push_back(
            {table.substr(start, std::min(next, table.size()) - start - 1), path.substr(0, path.find('"'))});
        start = next;
    }
    return objects;
}

// Each element of a list is a field of its own, under the list's key, and an empty list has an empty one.
std::vector<SaveMutator::Field> SaveMutator::findFields(std::string_view record) {
    std::vector<Field> fields;
    std::string_view key;
    for (std::size_t start = 0; start < record.size();) {
        const std::size_t end = std::min(record.find_first_of("{}[]:,", start), record.size());
        const std::string_view token = record.substr(start, end - start);
        // Between the brackets of an empty list the token is empty too, but its view still marks
        // the spot, so a replacement lands inside the brackets.
        const bool isEmptyList = start > 0 && record.substr(start - 1, 2) == "[]";
        if (record.substr(end, 1) == ":" && token.size() >= 2)
            key = token.substr(1, token.size() - 2);
        else if (!token.empty() || isEmptyList)
            fields.push_back({key, token});
        start = end + 1;
    }
    return fields;
}

std::string SaveMutator::damageTable(std::string_view table) {
    const Object& object = anyObject();
    const double lot = _random.next();
    if (lot < 0.05)
        return replaced(table, object.classPath, anyObject().classPath);

    // A twin at the end of the table, which nothing owns, stands in for an object in one reference.
    if (const std::vector<Field> fields = findFields(object.text); lot < 0.2 && !fields.empty()) {
        const Field& field = pick(fields);
        // A value that is no number, or is negative, wraps to a huge id and fails the range check
        // below.
        const auto id = static_cast<std::size_t>(parseInt(field.value).value_or(-1));
        if (std::ranges::count(REFERENCES, field.key) > 0 && id < _objects.size()) {
            // With three objects the ids are 0 to 2, so the reference becomes 3 and the copy goes
            // in before the closing bracket as number 3. The copy's text comes from the table as
            // it was before the damage.
            std::string damaged = replaced(table, field.value, concat(_objects.size()));
            return damaged.insert(damaged.size() - 1, concat(",", _objects[id].text));
        }
    }
    return replaced(table, object.text, damageRecord(object.text));
}

std::string SaveMutator::damageRecord(std::string_view record) {
    const std::vector<Field> fields = findFields(record);
    if (fields.empty())
        return std::string(record);

    // Of two, the one with the shorter list, so that a long list does not draw all the damage.
    const Field& field = *std::min({&pick(fields), &pick(fields)}, [&](const Field* one, const Field* other) {
        return std::ranges::count(fields, one->key, &Field::key) <
               std::ranges::count(fields, other->key, &Field::key);
    });

    // A list of one element does not count, as its key occurs once.
    const bool isInList = std::ranges::count(fields, field.key, &Field::key) > 1;
    const auto end = static_cast<std::size_t>(field.value.data() - record.data()) + field.value.size();
    // The comma goes with the element, so [3,4] becomes [4]. The last element has no comma after
    // it and falls through to the other kinds of damage.
    if (isInList && _random.next() < 0.3 && record.substr(end, 1) == ",")
        return replaced(record, {field.value.data(), field.value.size() + 1}, "");
    if (isInList && _random.next() < 0.3)
        return replaced(record, field.value, concat(field.value, ",", damageValue(field)));
    return replaced(record, field.value, damageValue(field));
}

// One draw decides the kind of damage, so each limit includes the ones before it: a reference
// becomes -1 for draws from 0.03 to 0.2, which is 17% of the time. The result can equal the old
// value, for instance when a class has a single object.
std::string SaveMutator::damageValue(const Field& field) {
    const double lot = _random.next();
    if (lot < 0.03)
        return pick(STRANGERS);
    if (field.value == "true" || field.value == "false")
        return concat(field.value == "false");

    if (std::ranges::count(REFERENCES, field.key) > 0) {
        const auto id = static_cast<std::size_t>(parseInt(field.value).value_or(-1));
        if (lot < 0.2)
            return "-1";
        // Up to 0.75 the new target has the class of the old one, and beyond that any class. An id
        // outside the table also takes any class.
        return concat(
            anyIdOfClass((lot < 0.75 && id < _objects.size() ? _objects[id] : anyObject()).classPath));
    }

    if (lot < 0.55)
        return pick(NUMBERS);
    if (lot < 0.8)
        return concat(_random.index(12));
    // A value of 7.5 becomes 5.5, 6.5, 8.5 or 9.5. Text without a leading number counts as 0.
    return concat(parseLeadingReal(field.value).value_or(0) + pick(std::array{-2, -1, 1, 2}));
}

// If one class has 97 of 100 objects and three others have one each, it is drawn with a chance of
// 0.15 * 0.97 + 0.85 / 4, or about 36%.
const SaveMutator::Object& SaveMutator::anyObject() {
    std::vector<std::string_view> classPaths;
    for (const Object& object : _objects)
        if (std::ranges::find(classPaths, object.classPath) == classPaths.end())
            classPaths.push_back(object.classPath);

    // A cell's fields are the ones that most code relies on, so cells still get a larger share.
    return _random.next() < 0.15 ? pick(_objects) : _objects[anyIdOfClass(pick(classPaths))];
}

// The class path must come from an entry of _objects, or there would be no id to pick from.
std::size_t SaveMutator::anyIdOfClass(std::string_view classPath) {
    std::vector<std::size_t> ids;
    for (std::size_t id = 0; id < _objects.size(); ++id)
        if (_objects[id].classPath == classPath)
            ids.push_back(id);
    return pick(ids);
}
