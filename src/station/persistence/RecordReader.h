#pragma once

#include "station/persistence/Deserializer.h"
#include "util/Enumerations.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Reads the fields of one saved record by name. A field that is missing, of the wrong kind or out of its
// range throws LoadError, and so does a reference to an object of the wrong class.
class RecordReader {
public:
    // Beyond anything that a game reaches, and small enough that sums and products stay in range.
    static constexpr int LIMIT = 100'000'000;

    RecordReader(const nlohmann::json& record, Deserializer& load);

    bool has(std::string_view key) const;
    bool hasRecord(std::string_view key) const;
    bool isNull(std::string_view key) const;

    bool flag(std::string_view key) const;
    int integer(std::string_view key, int min = -LIMIT, int max = LIMIT) const;
    double real(std::string_view key, double min = -LIMIT, double max = LIMIT) const;
    std::string_view text(std::string_view key) const;
    RecordReader record(std::string_view key) const;

    // A list that is shorter than the target leaves the rest of it alone. Only a 1 is true.
    void deserializeBoolArray(std::string_view key, std::span<bool> target) const;
    void deserializeIntArray(std::string_view key, std::span<int> target, int min, int max) const;

    template <class Enum>
    std::optional<Enum> optionalEnum(std::string_view key) const {
        const int index = integer(key, Deserializer::NONE, static_cast<int>(COUNT<Enum>) - 1);
        return index == Deserializer::NONE ? std::nullopt : std::optional(static_cast<Enum>(index));
    }

    template <class Enum>
    Enum getEnum(std::string_view key) const {
        return static_cast<Enum>(integer(key, 0, static_cast<int>(COUNT<Enum>) - 1));
    }

    // References to objects that belong elsewhere. Only the optional one can be null.
    template <class Object>
    Object* fetch(std::string_view key) const {
        return downcast<Object>(_load.fetch(integer(key)));
    }

    template <class Object>
    Object* fetchOptional(std::string_view key) const {
        return isNone(key) ? nullptr : fetch<Object>(key);
    }

    template <class Object>
    std::vector<Object*> fetchList(std::string_view key) const {
        return mapIds(key, [this](int id) { return downcast<Object>(_load.fetch(id)); });
    }

    // References to objects that belong to the one being read.
    template <class Object>
    std::unique_ptr<Object> take(std::string_view key) const {
        return downcast<Object>(_load.take(integer(key)));
    }

    template <class Object>
    std::unique_ptr<Object> takeOptional(std::string_view key) const {
        return isNone(key) ? nullptr : take<Object>(key);
    }

    template <class Object>
    std::vector<std::unique_ptr<Object>> takeList(std::string_view key) const {
        return mapIds(key, [this](int id) { return downcast<Object>(_load.take(id)); });
    }

    std::vector<std::shared_ptr<Cell>> shareList(std::string_view key) const;

    template <class Object>
    static Object* downcast(Serializable& object) {
        auto* cast = dynamic_cast<Object*>(&object);
        LoadError::unless(cast != nullptr, "an object is of the wrong class");
        return cast;
    }

    template <class Object>
    static std::unique_ptr<Object> downcast(std::unique_ptr<Serializable> object) {
        downcast<Object>(*object);
        return std::unique_ptr<Object>(static_cast<Object*>(object.release()));
    }

private:
    const nlohmann::json& field(std::string_view key) const;
    const nlohmann::json& list(std::string_view key) const;
    bool isNone(std::string_view key) const { return integer(key) == Deserializer::NONE; }
    std::vector<int> ids(std::string_view key) const;

    template <class Resolve>
    auto mapIds(std::string_view key, Resolve resolve) const {
        std::vector<decltype(resolve(0))> objects;
        for (const int id : ids(key))
            objects.push_back(resolve(id));
        return objects;
    }

    const nlohmann::json& _record;
    Deserializer& _load;
};
