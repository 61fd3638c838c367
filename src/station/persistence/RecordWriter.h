#pragma once

#include "platform/Strings.h"
#include "station/persistence/Serializer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Writes the fields of one record straight into JSON text. A pointer becomes its object's id and an
// enumeration value its index, with -1 for none. Keys are plain names that need no escaping.
class RecordWriter {
public:
    static void writeRecord(std::string& json, Serializer& table, const Serializable& object);

    template <class Value>
    void write(std::string_view key, const Value& value) {
        beginField(key);
        put(value);
    }

    // Inside a list, bools are written as 1 and 0.
    template <class List>
    void writeList(std::string_view key, const List& list) {
        beginField(key);
        _json += '[';
        for (const auto& item : list) {
            separate('[');
            if constexpr (std::is_same_v<typename List::value_type, bool>)
                put(item ? 1 : 0);
            else
                put(item);
        }
        _json += ']';
    }

    // What is written between these two goes into a nested record.
    void beginRecord(std::string_view key);
    void endRecord() { _json += '}'; }

private:
    static constexpr int NONE = -1;

    RecordWriter(std::string& json, Serializer& table) : _json(json), _table(table) {}

    void beginField(std::string_view key);
    void separate(char opening);

    void put(bool value) { append(_json, value); }
    void put(int value) { append(_json, value); }
    void put(double value);
    void put(const Serializable* object) { put(object ? _table.registerObject(*object) : NONE); }

    template <class Object>
    void put(const std::unique_ptr<Object>& object) {
        put(object.get());
    }

    template <class Object>
    void put(const std::shared_ptr<Object>& object) {
        put(object.get());
    }

    template <class Enum>
    std::enable_if_t<std::is_enum_v<Enum>> put(Enum value) {
        put(static_cast<int>(value));
    }

    template <class Enum>
    void put(std::optional<Enum> value) {
        put(value ? static_cast<int>(*value) : NONE);
    }

    std::string& _json;
    Serializer& _table;
};
