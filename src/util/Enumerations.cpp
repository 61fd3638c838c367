/*
 * Turns an enumeration value into its name by using its index in a table. Each table must
 * therefore list its names in the order of the enumeration, and the value must be one of the
 * enumerators. COUNT fixes the size: a name too many does not compile, while a missing one leaves
 * an empty name at the end.
 */
#include "util/Enumerations.h"

std::string_view getTag(Resource resource) {
    static constexpr std::array<std::string_view, COUNT<Resource>> TAGS{
        "_null", "material", "energy", "rawfood", "food", "weapon", "empty"};
    return TAGS[indexOf(resource)];
}

std::string_view getTag(CellType type) {
    static constexpr std::array<std::string_view, COUNT<CellType>> TAGS{
        "_null",   "weapon", "barrack", "harvester",        "reactor", "garden",
        "kitchen", "floor",  "core",    "resourceMaterial", "enemy",   "monolith"};
    return TAGS[indexOf(type)];
}

std::string_view getTag(Upgrade upgrade) {
    static constexpr std::array<std::string_view, COUNT<Upgrade>> TAGS{
        "weaponRange",   "minionSpeed", "betterHarvesters",  "delaySpawn",
        "instabuilders", "minionBoost", "infiniteMaterials", "instantCrew"};
    return TAGS[indexOf(upgrade)];
}

std::string_view getTag(MissionType mission) {
    // A changed spelling here would no longer match what was stored under the old one.
    static constexpr std::array<std::string_view, COUNT<MissionType>> TAGS{
        "researchAnyMonolith",          "researchAllMonoliths",     "lastManyWaves",
        "researchAllMonolithsFast",     "researchAllMonolithsPlus", "lastManyWavesPlus",
        "researchAllMonolithsFastPlus", "lastManyWavesNoUpgrade",   "extractManyResources",
        "lastManyWavesNoBarracks"};
    return TAGS[indexOf(mission)];
}
