/*
 * Writes the running game and the options to one store and reads them back. Requests from save(),
 * saveBeforeLeaving() and update() all go through write(), which can turn down a write within half
 * a second of the last and remember that it is owed; update() pays that debt on a later frame.
 * Loading comes in three separate parts, for options, missions and the game. init() has to come
 * first, and setObjects() before missions or a game can be loaded or anything saved, since State
 * only borrows pointers to those objects.
 */
#include "progress/SaveManager.h"

#include "display/Lib.h"
#include "display/Stage.h"
#include "display/geometry/Math.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "population/EnemyManager.h"
#include "progress/missions/MissionManager.h"
#include "progress/tutorial/TutorialManager.h"
#include "station/BuildManager.h"
#include "station/persistence/Deserializer.h"
#include "station/persistence/Serializer.h"
#include "util/SaveData.h"
#include "util/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <array>
#include <exception>
#include <optional>
#include <utility>

namespace {

constexpr double MIN_MILLISECONDS_BETWEEN_SAVES = 500;

// Outside these there would be no stage to speak of.
constexpr double MIN_FORCED_SCALING = 0.25;
constexpr double MAX_FORCED_SCALING = 8;

constexpr int LAST_VERSION_WITH_MISSION_LIST = 10;
// The order is that of the old list's flags, so changing it would credit the wrong missions.
constexpr std::array LISTED_MISSIONS{MissionType::researchAllMonoliths, MissionType::lastManyWaves,
                                     MissionType::researchAllMonolithsFast};

// Used for both writing and reading. A renamed key would make existing saves load that switch as
// off.
constexpr std::array<std::pair<std::string_view, bool*>, 5> SWITCHES{{
    {"tutorial_enabled", &Settings::TUTORIAL_ENABLED},
    {"music_enabled", &Settings::MUSIC_ENABLED},
    {"colorblind_enabled", &Settings::COLORBLIND_ENABLED},
    {"achievements_enabled", &Settings::ACHIEVEMENTS_ENABLED},
    {"fullscreen_enabled", &Settings::FULLSCREEN_ENABLED},
}};

struct State : EventReceiver {
    void handleDeactivate() { SaveManager::save(); }

    SaveData data;
    // Set for the length of a write. A request made meanwhile only sets saveIsQueued, so several
    // of them lead to one further save.
    bool saveInProgress = false;
    bool saveIsQueued = false;

    // A request that came too soon after a write, or whose write failed, and is owed.
    bool saveIsPostponed = false;
    // Set by update() and cleared by a successful write; while it is false, the game is taken not
    // to have moved on.
    bool frameSinceWrite = false;

    // A write that failed holds the next one up as a write that succeeded would, or a full disk would be
    // tried once a frame. The stored stamp is only ever that of a save that reached the file.
    std::optional<double> failedAt;

    BuildManager* build = nullptr;
    EnemyManager* enemies = nullptr;
    TutorialManager* tutorial = nullptr;
    MissionManager* missions = nullptr;
};

std::unique_ptr<State> state;

const std::string& stored(std::string_view key) {
    return state->data.get(key);
}

bool isWithinHalfASecond(double now, std::optional<double> then) {
    // With a stamp of 10000, a time of 10300 is too soon and 10500 is not. A time before the stamp
    // does not count, so a clock set back cannot block saving.
    return then && now >= *then && now - *then < MIN_MILLISECONDS_BETWEEN_SAVES;
}

// Why a write now would come too soon after the last, or null when it would not.
const char* tooSoon(double now) {
    if (SaveManager::hasSave() && isWithinHalfASecond(now, parseLeadingReal(stored("timestamp"))))
        return "already saved less than 500ms ago, bailing";
    if (isWithinHalfASecond(now, state->failedAt))
        return "a save failed less than 500ms ago, bailing";
    return nullptr;
}

void writeGame(double now) {
    SaveData& data = state->data;
    Serializer serializer;
    // Registering the station has to come before serializeObjects() below, which writes out what
    // the serializer has been given.
    data.set("station", concat(serializer.registerObject(state->build->station())));
    data.set("timestamp", concat(now));
    data.set("version", concat(Settings::SAVE_VERSION));
    data.set("enemies", state->enemies->serialize());
    data.set("missions", Serializer::serializeInline(*state->missions));
    data.set("tutorial_time", concat(state->tutorial->time()));
    data.set("tutorial_rotations", concat(state->tutorial->rotationCount()));
    for (const auto& [key, setting] : SWITCHES)
        data.set(key, concat(*setting));
    data.set("force_screen_scaling", concat(Settings::FORCE_SCREEN_SCALING));
    data.set("game_mode", concat(Settings::GAME_MODE));
    data.set("objects", serializer.serializeObjects());

    data.save();
    // Reached only if save() did not throw, so a failed write keeps its debt.
    state->saveIsPostponed = false;
    state->frameSinceWrite = false;
    state->failedAt.reset();
}

// Old saves have a list of three flags in place of the names.
std::string convertMissions(const std::string& text) {
    const nlohmann::json record = nlohmann::json::parse(text);
    const nlohmann::json& flags = record.at("missions");
    if (!flags.is_array())
        return text;

    nlohmann::json done = nlohmann::json::object();
    // Stops at the end of the shorter list. Flags of [1, 0, 0] yield the first listed mission and
    // researchAnyMonolith.
    for (std::size_t i = 0; i < std::min(flags.size(), LISTED_MISSIONS.size()); ++i) {
        if (flags[i] == 1 || flags[i] == "1") {
            done[getTag(LISTED_MISSIONS[i])] = 1;
            done[getTag(MissionType::researchAnyMonolith)] = 1;
        }
    }
    Lib::trace("Converted missions from 2.x.x save");
    return nlohmann::json{{"missions", done}}.dump();
}

int readGameMode() {
    const std::optional<double> number = parseLeadingReal(stored("game_mode"));
    // No number at all means the normal mode, but a number that is no mode stops the load.
    if (!number) {
        Lib::trace("Failed to load game type");
        return Settings::MODE_NORMAL;
    }
    const int mode = truncateToInt(*number);
    LoadError::unless(std::isfinite(*number) && Settings::isGameMode(mode), "there is no such game mode");
    return mode;
}

// Everything is read before anything is changed.
void readGame() {
    const int mode = readGameMode();

    const std::optional<double> tutorialTime = parseLeadingReal(stored("tutorial_time"));
    LoadError::unless(tutorialTime && std::isfinite(*tutorialTime), "the tutorial's clock is not a number");

    auto waves = std::make_unique<EnemyManagerState>();
    Deserializer::deserializeInline(stored("enemies"), *waves);

    const int stationId = parseLeadingInt(stored("station")).value_or(Deserializer::NONE);
    std::unique_ptr<Station> station = Deserializer::deserializeObjects(stored("objects"), stationId);

    // From here on the running game is replaced; a LoadError above leaves it untouched.
    Settings::GAME_MODE = mode;
    state->build->reset(std::move(station));
    state->enemies->reset(std::move(waves));
    state->tutorial->reset(*tutorialTime, parseLeadingInt(stored("tutorial_rotations")).value_or(0));
}

} // namespace

void SaveManager::init(Stage& stage) {
    state = std::make_unique<State>();
    stage.addEventListener(Event::DEACTIVATE, state.get(), &State::handleDeactivate);
    stage.addEventListener(Event::CLOSE, state.get(), &State::handleDeactivate);
    state->data.load();

    // The game of any other version cannot be read, and the next save would be the end of it.
    if (parseLeadingInt(stored("version")) != Settings::SAVE_VERSION)
        state->data.keepDamagedFile();
}

void SaveManager::shutdown() {
    state.reset();
}

void SaveManager::setObjects(BuildManager& build, EnemyManager& enemies, TutorialManager& tutorial,
                             MissionManager& missions) {
    state->build = &build;
    state->enemies = &enemies;
    state->tutorial = &tutorial;
    state->missions = &missions;
}

void SaveManager::save() {
    write(Throttle::postpone);
}

void SaveManager::saveBeforeLeaving() {
    // If a frame has passed or a save is owed, the write goes ahead even 200 ms after the last.
    // Otherwise a recent write is taken to hold the same game, and a refusal leaves no debt.
    const bool mayHaveChanged = state->frameSinceWrite || state->saveIsPostponed;
    write(mayHaveChanged ? Throttle::ignore : Throttle::skip);
}

void SaveManager::update() {
    state->frameSinceWrite = true;
    // The wait is checked here first, as write() would trace its refusal on every frame until it
    // was over.
    if (state->saveIsPostponed && !tooSoon(platform().clock().localTime()))
        save();
}

void SaveManager::write(Throttle throttle) {
    if (!state->build) {
        Lib::trace("No data to save, run setObjects() first!");
        return;
    }
    if (state->saveInProgress) {
        Lib::trace("New save requested while saving in progress, queuing save");
        state->saveIsQueued = true;
        return;
    }

    const double now = platform().clock().localTime();
    if (const char* reason = throttle == Throttle::ignore ? nullptr : tooSoon(now)) {
        Lib::trace(reason);
        // Or-ing keeps an earlier debt when the present request is one that would leave none.
        state->saveIsPostponed |= throttle == Throttle::postpone;
        return;
    }

    state->saveInProgress = true;
    try {
        writeGame(now);
    } catch (const std::exception& error) {
        Lib::trace("Failed to save: ", error.what());

        // The old file stands, and this game is still owed to it.
        state->data.set("timestamp", "");
        // Holds update() off for half a second, after which the debt set below makes it try again.
        state->failedAt = now;
        state->saveIsPostponed = true;
        state->saveInProgress = false;
        return;
    }
    handleSaveCompleted();
}

bool SaveManager::hasSave() {
    return parseLeadingInt(stored("version")) == Settings::SAVE_VERSION && stored("station") != "NULL";
}

void SaveManager::loadSettings() {
    Lib::trace("Loading settings...");

    // The scaling also serves as the sign that the store has options at all.
    const std::optional<double> scaling = parseLeadingReal(stored("force_screen_scaling"));
    if (!scaling || !std::isfinite(*scaling)) {
        Lib::trace("No settings to load!");
        return;
    }

    // Any text but "true" switches the option off, and so does a missing entry.
    for (const auto& [key, setting] : SWITCHES)
        *setting = stored(key) == "true";
    // 8 is kept and 9 becomes 0. A stored 0 passed the test above, so the switches are loaded with
    // it.
    Settings::FORCE_SCREEN_SCALING =
        *scaling >= MIN_FORCED_SCALING && *scaling <= MAX_FORCED_SCALING ? *scaling : 0;
}

void SaveManager::loadMissions() {
    const std::optional<int> version = parseLeadingInt(stored("version"));
    Lib::trace("loadMissions, saved version: ", version ? concat(*version) : "null",
               " game version: ", Settings::SAVE_VERSION);

    // The catch is wide because the JSON parser throws exceptions of its own beside LoadError. A
    // failure here is not reported to the caller.
    try {
        // A missing version counts as 0 and so as old; 10 is converted, 11 is not.
        const bool isOld = version.value_or(0) <= LAST_VERSION_WITH_MISSION_LIST;
        Deserializer::deserializeInline(isOld ? convertMissions(stored("missions")) : stored("missions"),
                                        *state->missions);
    } catch (const std::exception&) {
        Lib::trace("Failed to load missions");
        state->data.keepDamagedFile();
    }
}

bool SaveManager::load() {
    Lib::trace("Loading...");
    try {
        // Only a LoadError turns into false; other exceptions go on to the caller.
        readGame();
        return true;
    } catch (const LoadError& error) {
        Lib::trace("Failed to load station");
        Lib::trace("The reason: ", error.what());
        state->data.keepDamagedFile();
        return false;
    }
}

void SaveManager::handleSaveCompleted() {
    // Cleared before save(), which would otherwise just queue itself again. That save usually
    // falls within half a second of the one just made, so it is postponed and update() writes it
    // later.
    state->saveInProgress = false;
    if (std::exchange(state->saveIsQueued, false)) {
        Lib::trace("Save completed with save queued.");
        save();
    } else {
        Lib::trace("Save completed, no further save queued");
    }
}
