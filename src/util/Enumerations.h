#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The game's closed sets of values. Saves hold their indexes, so their order must never change.

// `rawfood` is what the player knows as sludge, and `empty` is what idle hands carry.
enum class Resource { _null, material, energy, rawfood, food, weapon, empty };

// `floor` is a corridor, `resourceMaterial` a material field, and `enemy` the wreckage around a monolith.
enum class CellType {
    _null,
    weapon,
    barrack,
    harvester,
    reactor,
    garden,
    kitchen,
    floor,
    core,
    resourceMaterial,
    enemy,
    monolith
};

enum class Upgrade {
    weaponRange,
    minionSpeed,
    betterHarvesters,
    delaySpawn,
    instabuilders,
    minionBoost,
    infiniteMaterials,
    instantCrew
};

enum class TaskType { idle, reactor, supply, construction, weapons, research };

enum class MissionType {
    researchAnyMonolith,
    researchAllMonoliths,
    lastManyWaves,
    researchAllMonolithsFast,
    researchAllMonolithsPlus,
    lastManyWavesPlus,
    researchAllMonolithsFastPlus,
    lastManyWavesNoUpgrade,
    extractManyResources,
    lastManyWavesNoBarracks,
};

template <class Enum>
constexpr std::size_t indexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

// How many values an enumeration has. Each one that is counted says so beside its definition.
template <class Enum>
inline constexpr std::size_t COUNT = 0;

template <>
inline constexpr std::size_t COUNT<Resource> = indexOf(Resource::empty) + 1;
template <>
inline constexpr std::size_t COUNT<CellType> = indexOf(CellType::monolith) + 1;
template <>
inline constexpr std::size_t COUNT<Upgrade> = indexOf(Upgrade::instantCrew) + 1;
template <>
inline constexpr std::size_t COUNT<TaskType> = indexOf(TaskType::research) + 1;
template <>
inline constexpr std::size_t COUNT<MissionType> = indexOf(MissionType::lastManyWavesNoBarracks) + 1;

template <class Enum>
constexpr std::array<Enum, COUNT<Enum>> allValues() {
    std::array<Enum, COUNT<Enum>> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<Enum>(i);
    return values;
}

// A value's name. That of a mission is also its key in the save and its achievement's id.
std::string_view getTag(Resource resource);
std::string_view getTag(CellType type);
std::string_view getTag(Upgrade upgrade);
std::string_view getTag(MissionType mission);
