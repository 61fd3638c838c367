#pragma once

#include "platform/Random.h"

#include <string>
#include <string_view>
#include <vector>

// Damages one thing in a save and keeps the rest well-formed, so that the damage gets past the store and the
// JSON parser: a field, a reference, a list, a class path or one of the store's own values. It edits the text
// as the game writes it, which is many times quicker than parsing it. No platform may exist meanwhile.
class SaveMutator {
public:
    explicit SaveMutator(std::uint64_t seed) : _random(seed) {}

    // Empty for a file that has no object table left to damage.
    std::string mutate(const std::string& file);

private:
    // These are views into the text that is being damaged.
    struct Object {
        std::string_view text;
        std::string_view classPath;
    };

    struct Field {
        std::string_view key;
        std::string_view value;
    };

    static std::vector<Object> findObjects(std::string_view table);
    static std::vector<Field> findFields(std::string_view record);

    std::string damageTable(std::string_view table);
    std::string damageRecord(std::string_view record);
    std::string damageValue(const Field& field);

    // Every class has the same chance, or nearly all damage would fall on cells.
    const Object& anyObject();
    std::size_t anyIdOfClass(std::string_view classPath);

    template <class List>
    const auto& pick(const List& list) {
        return list[_random.index(list.size())];
    }

    Random _random;
    std::vector<Object> _objects;
};
