/*
 * Supplies the names, descriptions, prices and colours that go with the game's enumerations. Rooms
 * are searched for by type and fall back on a placeholder, tasks are looked up by index, and the
 * rest goes through switches. Descriptions that quote a limit take the number from a Settings
 * member when they are built, so text and rule cannot drift apart.
 */
#include "util/settings/Settings.h"

#include "platform/Random.h"
#include "platform/Strings.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view UNKNOWN = "unknown";
constexpr Color COLOR_WRECKAGE = 0x3B3E43;

// Carries its own type, so the rows of ROOM_KINDS may stand in any order and need not cover every
// CellType.
struct RoomKind {
    CellType type;
    std::string_view name;
    Price price;
    std::string_view description;
};

// Prices are food, material, energy.
constexpr std::array<RoomKind, 8> ROOM_KINDS{{
    {CellType::weapon, "weapons", {2, 2, 2}, "lets your minions defend against attackers."},
    {CellType::barrack, "quarters", {4, 6, 4}, "each quarter houses two additional minions."},
    {CellType::harvester, "extractor", {0, 3, 2}, "extracts materials from particle fields."},
    {CellType::reactor, "reactor", {0, 2, 6}, "harnesses the power of the sun to produce energy."},
    {CellType::garden, "gardens", {1, 1, 3}, "grows sludge that needs processing before eating."},
    {CellType::kitchen, "kitchen", {3, 2, 3}, "processes sludge from the gardens into edible form."},
    {CellType::floor,
     "corridor",
     {0, 1, 1},
     "connects the rooms of your station. cannot be removed once built."},
    {CellType::monolith, UNKNOWN, {}, "a monolith left behind by a previous presence."},
}};

// Has no type of its own: a row's place in TASK_KINDS is its key, so the rows must follow the
// order of TaskType. A row in the wrong place still compiles, and gives its task another one's
// name and colour.
struct TaskKind {
    std::string_view name;
    Color color;
    std::string_view description;
};

constexpr std::array<TaskKind, COUNT<TaskType>> TASK_KINDS{{
    {"idle", 0xBDC9A5, ""},
    {"engineering", 0x4EA9A0, "increase the production rate of the reactor"},
    {"food service", 0xE0A11C, "supply kitchens with sludge and quarters with food"},
    {"construction", 0xBFA79B, "build new rooms and corridors"},
    {"defense", 0x2C76B4, "man the weapon rooms to defend your station"},
    {"research", 0xD1DADD, "investigate the mysteries of the monoliths"},
}};

// The types _null, core, resourceMaterial and enemy have no row. They get the name "unknown", a
// price of zero and no description, so callers need no check of their own.
RoomKind roomKind(CellType type) {
    const auto* kind = std::ranges::find(ROOM_KINDS, type, &RoomKind::type);
    return kind == ROOM_KINDS.end() ? RoomKind{type, UNKNOWN, {}, ""} : *kind;
}

// Puts the mode in brackets behind a goal, as in "research all monoliths (plus)" for MODE_PLUS.
std::string inMode(std::string_view goal, int mode) {
    return concat(goal, " (", Settings::getGameModeName(mode), ")");
}

} // namespace

std::string_view Settings::getRoomName(CellType type) {
    // The RoomKind is a temporary, but its name is a view of a string literal, so the result
    // outlives it. A std::string member would leave the view dangling; the same goes for the
    // description.
    return roomKind(type).name;
}

std::string_view Settings::getRoomDescription(CellType type) {
    return roomKind(type).description;
}

// The total is 0 for the monolith as well as for types without a row, so a price alone does not
// tell whether a type is in the table.
Price Settings::getRoomPrice(CellType type) {
    return roomKind(type).price;
}

Color Settings::getCellColor(CellType type) {
    switch (type) {
    case CellType::weapon: return COLOR_ROOM_WEAPON;
    case CellType::barrack: return COLOR_ROOM_BARRACK;
    case CellType::harvester: return COLOR_ROOM_HARVESTER;
    case CellType::reactor: return COLOR_ROOM_REACTOR;
    case CellType::garden: return COLOR_ROOM_GARDEN;
    case CellType::kitchen: return COLOR_ROOM_KITCHEN;
    case CellType::core: return COLOR_ROOM_CORE;
    case CellType::enemy: return COLOR_WRECKAGE;
    case CellType::floor:
    case CellType::monolith: return COLOR_FLOOR;
    // Reached by _null and resourceMaterial. The colour is drawn anew on each call, so a caller
    // who wants a steady one has to keep the result.
    default: return static_cast<Color>(randomIndex(0xFFFFFF));
    }
}

std::string_view Settings::getTaskName(TaskType type) {
    // The index is used as it is, so the type must be one of the enumerators.
    return TASK_KINDS[indexOf(type)].name;
}

std::string_view Settings::getTaskDescription(TaskType type) {
    return TASK_KINDS[indexOf(type)].description;
}

Color Settings::getTaskColor(TaskType type) {
    return TASK_KINDS[indexOf(type)].color;
}

Color Settings::getResourceColor(Resource type) {
    switch (type) {
    case Resource::material: return COLOR_MATERIAL;
    case Resource::energy: return COLOR_ENERGY;
    case Resource::rawfood: return COLOR_RAW_FOOD;
    case Resource::food: return COLOR_FOOD;
    // Stands for _null, weapon and empty, which have no colour of their own.
    default: return COLOR_OUTLINE;
    }
}

std::string Settings::getUpgradeDescription(Upgrade upgrade) {
    switch (upgrade) {
    case Upgrade::weaponRange: return "increases the range of weapons";
    case Upgrade::minionSpeed: return "makes your minions move faster";
    case Upgrade::betterHarvesters: return "makes your extractors more efficient";
    case Upgrade::delaySpawn: return "slows the onslaught of enemies";
    case Upgrade::instabuilders:
        return concat("lets you instantly construct your next ", INSTABUILDER_COUNT, " rooms");
    case Upgrade::minionBoost: return "allows your minions to quickly travel across longer distances";
    case Upgrade::infiniteMaterials:
        return "makes any remaining particle fields last forever.\nextraction speed is halved";
    case Upgrade::instantCrew:
        return concat("instantly gives you ", INSTANT_CREW_COUNT, " additional minions.");
    }
    // The switch has no default, so a compiler that warns of unhandled enumerators can point out a
    // new upgrade. This line serves values outside the enumeration.
    return "";
}

std::string Settings::getMissionDescription(MissionType mission) {
    const std::string research = "research all monoliths";
    const std::string survive = concat("survive ", MISSION_WAVES_TO_SURVIVE, " waves");
    // Whole minutes only: 1500 seconds read as 25, and so do 1530. A limit has to be a multiple of
    // 60 for the text to be exact.
    const auto researchWithin = [&](int seconds) {
        return concat(research, " in less than ", seconds / 60, " minutes");
    };

    switch (mission) {
    case MissionType::researchAnyMonolith: return "research any monolith";
    case MissionType::researchAllMonoliths: return inMode(research, MODE_NORMAL);
    case MissionType::lastManyWaves: return inMode(survive, MODE_NORMAL);
    case MissionType::researchAllMonolithsFast:
        return inMode(researchWithin(MISSION_TIME_TO_RESEARCH), MODE_NORMAL);
    case MissionType::researchAllMonolithsPlus: return inMode(research, MODE_PLUS);
    case MissionType::lastManyWavesPlus: return inMode(survive, MODE_PLUS);
    case MissionType::researchAllMonolithsFastPlus:
        return inMode(researchWithin(MISSION_TIME_TO_RESEARCH_PLUS), MODE_PLUS);
    // Names no mode, unlike the other two survival goals that are built from the same words.
    case MissionType::lastManyWavesNoUpgrade: return survive + " without researching any monoliths";
    case MissionType::extractManyResources:
        return concat("extract more than ", MISSION_MATERIAL_TO_EXTRACT, " material in one round");
    case MissionType::lastManyWavesNoBarracks:
        return concat("last more than ", MISSION_WAVES_TO_SURVIVE_NO_BARRACKS,
                      " waves without building quarters");
    }
    return "";
}

// Takes a plain int, so any number may arrive, and those outside the three modes read as
// "unknown". As case labels the modes have to be compile-time constants, and cannot become values
// that are loaded at run time.
std::string_view Settings::getGameModeName(int mode) {
    switch (mode) {
    case MODE_NORMAL: return "normal";
    case MODE_PLUS: return "plus";
    case MODE_ZEN: return "zen";
    default: return UNKNOWN;
    }
}
