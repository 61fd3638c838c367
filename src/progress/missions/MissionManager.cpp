/*
 * Runs the missions through a game: update counts down to a check, check looks for a mission whose
 * conditions now hold, and complete reports it, tells the board and marks it. Each mission carries
 * a mark for this game, which reset clears, and a lasting one, which is what gets saved.
 * getCompletedLevel reads the lasting marks, so complete must work out the ending before it sets
 * them. setGUI has to come before a mission can be completed, as complete uses the board directly.
 */
#include "progress/missions/MissionManager.h"

#include "display/Lib.h"
#include "display/geometry/Math.h"
#include "population/EnemyManager.h"
#include "progress/GameCenter.h"
#include "progress/conditions/EnemyConditions.h"
#include "station/BuildManager.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double FIRST_CHECK_DELAY = 3;
constexpr double CHECK_INTERVAL = 6;

// Waves are numbered from 0.
EnemyWave survived(int waves) {
    // survived(10) asks for wave 9 beaten and the latest wave over.
    return EnemyWave(atLeast(waves - 1), EnemyWave::BETWEEN_WAVES);
}

// The order carries meaning twice: getMission uses the type as an index into the list, and
// getCompletedLevel needs the levels to rise.
std::vector<Mission> createMissions() {
    using enum MissionType;
    const GameMode notZen(Settings::MODE_ZEN, true);
    const EnemyWave manyWaves = survived(Settings::MISSION_WAVES_TO_SURVIVE);

    // Upgrades a loaded game already has count here, as these conditions are not told to ignore
    // them.
    const auto allMonoliths = [&](auto... more) {
        return Requirements::of(notZen, UnlockUpgrade(Upgrade::betterHarvesters),
                                UnlockUpgrade(Upgrade::delaySpawn), UnlockUpgrade(Upgrade::minionSpeed),
                                UnlockUpgrade(Upgrade::weaponRange), more...);
    };
    const auto allMonolithsPlus = [&](auto... more) {
        return Requirements::of(
            notZen, UnlockUpgrade(Upgrade::instabuilders), UnlockUpgrade(Upgrade::minionBoost),
            UnlockUpgrade(Upgrade::infiniteMaterials), UnlockUpgrade(Upgrade::instantCrew), more...);
    };

    std::vector<Mission> missions;
    missions.emplace_back(researchAnyMonolith, 0, Requirements::of(notZen, UnlockAnyUpgrade()));

    missions.emplace_back(researchAllMonoliths, 1, allMonoliths());
    missions.emplace_back(lastManyWaves, 1, Requirements::of(GameMode(Settings::MODE_NORMAL), manyWaves));
    missions.emplace_back(researchAllMonolithsFast, 1,
                          allMonoliths(StationAge(atMost(Settings::MISSION_TIME_TO_RESEARCH))));

    missions.emplace_back(researchAllMonolithsPlus, 2, allMonolithsPlus());
    missions.emplace_back(lastManyWavesPlus, 2, Requirements::of(GameMode(Settings::MODE_PLUS), manyWaves));
    missions.emplace_back(researchAllMonolithsFastPlus, 2,
                          allMonolithsPlus(StationAge(atMost(Settings::MISSION_TIME_TO_RESEARCH_PLUS))));
    missions.emplace_back(lastManyWavesNoUpgrade, 2, Requirements::of(notZen, NoUpgrades(), manyWaves));
    missions.emplace_back(
        extractManyResources, 2,
        Requirements::of(notZen, MaterialsExtracted(atLeast(Settings::MISSION_MATERIAL_TO_EXTRACT))));
    missions.emplace_back(
        lastManyWavesNoBarracks, 2,
        Requirements::of(notZen, NoBarracks(), survived(Settings::MISSION_WAVES_TO_SURVIVE_NO_BARRACKS)));
    return missions;
}

} // namespace

MissionManager::MissionManager(const Managers& game) : _game(game), _missions(createMissions()) {
    reset();
}

void MissionManager::reset() {
    _checkCooldown = FIRST_CHECK_DELAY;
    _firstCheck = true;
    _deathHandled = false;
    for (Mission& mission : _missions)
        mission.reset(_game);
}

void MissionManager::update(double delta) {
    _checkCooldown -= delta;
    if (_checkCooldown >= 0)
        return;
    // Set before the check, which may cut it to 0.
    _checkCooldown = CHECK_INTERVAL;
    check();
}

void MissionManager::setAllUncompleted() {
    for (Mission& mission : _missions)
        mission.setUncompleted();
    refreshBoard();
}

// The missions are listed level by level.
int MissionManager::getCompletedLevel(const Mission* ignore) const {
    const Mission* open = getFirstIncomplete(ignore);
    // With the first open mission in level 2, the answer is 1; with one in level 0, it is -1.
    return open ? open->level - 1 : _missions.back().level;
}

const Mission* MissionManager::getFirstIncomplete(const Mission* ignore) const {
    const auto open = std::ranges::find_if(_missions, [ignore](const Mission& mission) {
        return &mission != ignore && !mission.completedPreviously();
    });
    return open == _missions.end() ? nullptr : &*open;
}

bool MissionManager::getMissionLevelCompleted(int level) const {
    return std::ranges::all_of(_missions, [level](const Mission& mission) {
        return mission.level != level || mission.completedThisRound();
    });
}

void MissionManager::_serialize(RecordWriter& record) const {
    record.beginRecord("missions");
    // Only the presence of a tag matters to deserialize, which never reads the 1.
    for (const Mission& mission : _missions)
        if (mission.completedPreviously())
            record.write(getTag(mission.type), 1);
    record.endRecord();
}

void MissionManager::deserialize(const RecordReader& record) {
    reset();
    if (record.hasRecord("missions")) {
        const RecordReader done = record.record("missions");
        // Marks are only added: a mission the record lacks keeps what it had.
        for (Mission& mission : _missions)
            if (done.has(getTag(mission.type)))
                mission.setCompletedPreviously();
    }
    refreshBoard();
}

void MissionManager::check() {
    for (Mission& mission : _missions) {
        if (mission.completedThisRound() || !mission.checkCompleted())
            continue;

        Lib::trace("completed ", Settings::getMissionDescription(mission.type),
                   " - previously completed: ", mission.completedPreviously(), " first check: ", _firstCheck);
        // Marked quietly, without report or board, so a loaded game does not celebrate it again.
        if (_firstCheck && mission.completedPreviously()) {
            mission.setCompletedThisRound();
            continue;
        }

        // Any others get their turn as soon as the game goes on.
        complete(mission);
        // The next update in which time has passed checks again. _firstCheck stays as it is, so
        // old missions further down the list are still taken quietly then.
        _checkCooldown = 0;
        return;
    }

    // The exchange comes before the _firstCheck test, so a game that is already over at its first
    // full pass is marked as handled and reports no score, then or later.
    if (!_game.build->station().alive() && !std::exchange(_deathHandled, true) && !_firstCheck)
        handleDeath();
    _firstCheck = false;
}

void MissionManager::complete(Mission& mission) {
    GameCenter::reportAchievement(getTag(mission.type));
    if (mission.type == MissionType::researchAllMonoliths ||
        mission.type == MissionType::researchAllMonolithsPlus)
        GameCenter::reportScore(getTag(mission.type), roundToInt(_game.build->station().core->age), true);

    // Compares the level as it is with the level if this mission were done. For the last open
    // mission of level 1, that is 0 against 1. A mission done in an earlier game changes nothing,
    // so it gives false.
    const bool finishesLevel = getCompletedLevel() < getCompletedLevel(&mission);
    // A level 0 mission done before is not shown again, while the higher ones are.
    if (mission.level > 0 || !mission.completedPreviously())
        _board->completeMission(mission, finishesLevel && mission.level > 0);

    mission.setCompletedThisRound();
    mission.setCompletedPreviously();
}

void MissionManager::handleDeath() const {
    Lib::trace("handleDeath");
    if (Settings::GAME_MODE == Settings::MODE_ZEN)
        return;
    const MissionType board = Settings::GAME_MODE == Settings::MODE_PLUS ? MissionType::lastManyWavesPlus
                                                                         : MissionType::lastManyWaves;
    // Waves count from 0, so with wave 4 beaten the score is 5.
    GameCenter::reportScore(getTag(board), _game.enemies->completedWave() + 1);
}

void MissionManager::refreshBoard() const {
    // Lets deserialize and setAllUncompleted run before setGUI.
    if (_board)
        _board->updateMissionList();
}
