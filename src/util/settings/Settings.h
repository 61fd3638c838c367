#pragma once

#include "platform/Graphics.h"
#include "util/Enumerations.h"
#include "util/Price.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Every tuning value of the game, and the texts, colours and prices that go with each kind of thing.
//
// The values text can set any of these by name, and is applied again at the start of each game; that is
// what undoes the upgrades of the game before. Times are in game seconds and distances in cells, unless a
// comment says otherwise.
class Settings {
public:
    // The values of GAME_MODE.
    static constexpr int MODE_NORMAL = 0;
    static constexpr int MODE_PLUS = 1;
    static constexpr int MODE_ZEN = 2;

    // The screen, in stage units: pixels divided by the scaling. A forced scaling of 0 means automatic.
    static inline int STAGE_W = 1280;
    static inline int STAGE_H = 720;
    static inline bool SCREEN_SMALL = false;
    static inline double SCREEN_SCALING = 1;
    static inline double FORCE_SCREEN_SCALING = 0;
    static inline int GUI_TOP_END = 96;
    static inline int GUI_BOTTOM_HEIGHT = 112;
    static inline int OFFSCREEN_ENEMY_PAD = 30;

    // The camera.
    static inline double ZOOM_DEFAULT = 2;
    static inline double ZOOM_MIN = 0.5;
    static inline double ZOOM_MAX = 4;
    static inline double MAX_PAN = 1100;
    static inline double MAX_SCROLL_SPEED = 10;

    // The player's choices.
    static inline bool TUTORIAL_ENABLED = true;
    static inline bool MUSIC_ENABLED = true;
    static inline bool COLORBLIND_ENABLED = false;
    static inline bool FULLSCREEN_ENABLED = true;
    static inline bool ACHIEVEMENTS_ENABLED = true;
    static inline int GAME_MODE = MODE_NORMAL;

    // Saves and the build.
    static inline int SAVE_VERSION = 11;
    static inline bool COMPRESS_SAVE = false;
    static inline int AUTOSAVE_FREQUENCY = 180000;
    static inline std::string BUILD_VERSION;
    static inline std::string BUILD_TIMESTAMP;
    static inline std::string BUILD_EDITION;

    // Game seconds per frame, and the timing of sounds.
    static inline double DEFAULT_GAME_SPEED = 1.0 / 60;
    static inline double HASTE_GAME_SPEED = 0.025;
    static inline double SOUND_MUSIC_FADEIN_DURATION = 2;
    static inline double SOUND_MUSIC_FADEOUT_DURATION = 2;
    static inline double SPAWN_SOUND_DELAY = 0.35;

    // How cells are drawn, in world units.
    static inline int CELL_SIZE = 45;
    static inline int GRID_SIZE = 50;
    static inline int CELL_LINK_W = 45;
    static inline int CELL_LINK_H = 4;
    static inline int CELL_OUTLINE_W = 54;
    static inline int CELL_OUTLINE_H = 3;
    static inline int CELL_UNCONSTRUCTED_W = 36;
    static inline int CELL_UNCONSTRUCTED_H = 3;
    static inline int CELL_UNCONSTRUCTED_O = -5;
    static inline int CELL_DOOR_W = 40;
    static inline int CELL_DOOR_H = 5;
    static inline int DOOR_MARKER_INNER_SIZE = 16;
    static inline int DOOR_MARKER_OUTER_SIZE = 28;

    // The palette.
    static inline Color COLOR_ROOM_BARRACK = 0xD36B25;
    static inline Color COLOR_ROOM_HARVESTER = 0xB55383;
    static inline Color COLOR_ROOM_REACTOR = 0x4EA9A0;
    static inline Color COLOR_ROOM_GARDEN = 0x7CA82E;
    static inline Color COLOR_ROOM_KITCHEN = 0xE0A11C;
    static inline Color COLOR_ROOM_WEAPON = 0x2C76B4;
    static inline Color COLOR_ROOM_CORE = 0x434242;
    static inline Color COLOR_FLOOR = 0x81655B;
    static inline Color COLOR_BRIGHT_FLOOR = 0xC6B3AB;
    static inline Color COLOR_BACKGROUND = 0x0E1117;
    static inline Color COLOR_DOOR = 0xB7BFC2;
    static inline Color COLOR_OUTLINE = 0xD1DADD;
    static inline Color COLOR_OVERLAP = 0xD32525;
    static inline Color COLOR_PRIORITY = 0xD6B24D;
    static inline Color COLOR_MATERIAL = 0x914266;
    static inline Color COLOR_ENERGY = 0x59C2B5;
    static inline Color COLOR_RAW_FOOD = 0x7FED1E;
    static inline Color COLOR_FOOD = 0xEDA81E;
    static inline Color COLOR_ENEMY = 0xD11C1C;
    static inline Color COLOR_ENEMY_LASER = 0x790000;
    static inline Color COLOR_WEAPON_LASER = 0x94C9F5;

    // What counts as a tap, in milliseconds and stage units, and how near a room it must be at zoom 1.
    static inline int CLICK_TIME_THRESHOLD = 150;
    static inline double CLICK_DISTANCE_THRESHOLD = 5;
    static inline double CLICK_BLOCK_DISTANCE_THRESHOLD = 1.2;
    static inline double DRAG_BLOCK_DISTANCE_THRESHOLD = 2.2;

    // Production, in units per second, and what rooms hold.
    static inline double HARVESTER_SPEED = 0.04;
    static inline double REACTOR_SPEED = 0.025;
    static inline double GARDEN_SPEED = 0.05;
    static inline double KITCHEN_SPEED = 0.1;
    static inline double BARRACK_SPEED = 0.25;
    static inline double WEAPON_SPEED = -0.3;
    static inline double RESEARCH_SPEED = 0;
    static inline double HARVESTER_CONSUME_MULTIPLIER = 1;
    static inline int MAX_FOOD = 4;
    static inline int MAX_RAWFOOD = 4;
    static inline int MAX_ENERGY = 4;
    static inline int MAX_MATERIAL = 4;
    static inline int START_ENERGY = 15;
    static inline int START_MATERIAL = 10;
    static inline int START_FOOD = 8;

    // Minions.
    static inline double MINION_MOVE_SPEED = 1;
    static inline double MINION_MOVE_SPEED_VARIANCE = 0.1;
    static inline bool MINION_BOOST_ENABLE = false;
    static inline int MINION_BOOST_MIN_DIST = 5;
    static inline int MINION_BOOST_AMOUNT = 20;
    static inline double MINION_BOOST_FALLOFF = 6.5;
    static inline double MINION_BOOST_COOLDOWN_MIN = 2;
    static inline double MINION_BOOST_COOLDOWN_MAX = 3;
    static inline double MINION_TASK_UPDATE_FREQ = 2;
    static inline double MINION_HEAL_SPEED = 0.05;
    static inline int MINION_FOOD_COST = 2;
    static inline int START_MINIONS = 2;
    static inline int MINIONS_PER_BARRACK = 2;

    // Their weapons and their work.
    static inline double WEAPON_SCAN_DELAY = 0.5;
    static inline double WEAPON_RANGE = 3;
    static inline double WEAPON_RELOAD_DURATION = 0.1;
    static inline double WEAPON_SHOOT_DURATION = 0.2;
    static inline double WEAPON_DAMAGE = 0.2;
    static inline int WEAPON_MAX_MINIONS = 2;
    static inline int RESEARCH_MAX_MINIONS = 3;
    static inline double TASK_REACTOR_BOOST = 0.2;
    static inline double TASK_WEAPON_BOOST = 1;
    static inline double TASK_RESEARCH_BOOST = 0.0056;

    // Rooms. A room's activity rises as minions choose it, and sends the next ones elsewhere.
    static inline double SELL_ROOM_RETURN_RATIO = 0.75;
    static inline double ROOM_ACTIVITY_DECREASE = 0.05;
    static inline double ROOM_ACTIVITY_MAX = 0.3;
    static inline double ROOM_ACTIVITY_ADD_HOME = 0.06;
    static inline double ROOM_ACTIVITY_ADD_SOURCE = 0.0075;

    // Enemies. Altitudes are in world units.
    static inline double ENEMY_SCAN_DELAY = 1;
    static inline double ENEMY_RANGE = 3;
    static inline double ENEMY_WORM_MOVE_SPEED = 2;
    static inline double ENEMY_WORM_MOVE_SPEED_VARIANCE = 1;
    static inline double ENEMY_WORM_RELOAD_DURATION = 0.6;
    static inline double ENEMY_WORM_SHOOT_DURATION = 0.2;
    static inline double ENEMY_WORM_DAMAGE = 0.25;
    static inline double ENEMY_WORM_ALTITUDE = 60;
    static inline double ENEMY_PYRAMID_MOVE_SPEED = 1.7;
    static inline double ENEMY_PYRAMID_MOVE_SPEED_VARIANCE = 0.1;
    static inline double ENEMY_PYRAMID_DAMAGE = 0;
    static inline double ENEMY_PYRAMID_ALTITUDE = 60;
    static inline double ENEMY_PYRAMID_RANGE = 0.3;
    static inline double ENEMY_SCOUT_MOVE_SPEED = 2;
    static inline double ENEMY_SCOUT_MOVE_SPEED_VARIANCE = 0.2;
    static inline double ENEMY_SCOUT_RELOAD_DURATION = 1.5;
    static inline double ENEMY_SCOUT_SHOOT_DURATION = 0.05;
    static inline double ENEMY_SCOUT_DAMAGE = 0;
    static inline double ENEMY_SCOUT_ALTITUDE = 60;
    static inline double ENEMY_SPAWN_DELAY = 240;
    static inline double SPAWN_WARNING_TIME = 20;
    static inline int SPAWN_AT_ROOM_COUNT = 6;

    // What the monoliths give.
    static inline double ENEMY_SPAWN_DELAY_UPGRADE = 270;
    static inline double HARVESTER_CONSUME_MULTIPLIER_UPGRADE = 0.8;
    static inline double MINION_MOVE_SPEED_UPGRADE = 1.1;
    static inline double WEAPON_RANGE_UPGRADE = 3.3;
    static inline double HARVESTER_SPEED_UPGRADE = 0.02;
    static inline int INSTANT_CREW_COUNT = 6;
    static inline int INSTABUILDER_COUNT = 4;

    // The missions and the tutorial.
    static inline int MISSION_WAVES_TO_SURVIVE = 28;
    static inline int MISSION_TIME_TO_RESEARCH = 2700;
    static inline int MISSION_TIME_TO_RESEARCH_PLUS = 1920;
    static inline int MISSION_MATERIAL_TO_EXTRACT = 140;
    static inline int MISSION_WAVES_TO_SURVIVE_NO_BARRACKS = 10;
    static inline int TUTORIAL_ROOM_HIGHLIGHT_FADEIN = 1;

    // The cache of path lengths: ages in real milliseconds, its size in entries.
    static inline int PATHFINDER_DISTANCE_CACHE_EXPIRY = 30000;
    static inline int PATHFINDER_DISTANCE_CACHE_PURGE_SIZE = 256;
    static inline int PATHFINDER_DISTANCE_CACHE_PURGE_DELAY = 10000;

    using Field = std::variant<bool*, int*, Color*, double*, std::string*>;
    static std::optional<Field> findField(std::string_view name);
    static void restoreDefaults();

    static std::string_view getRoomName(CellType type);
    static std::string_view getRoomDescription(CellType type);
    static Price getRoomPrice(CellType type);

    // A type without a colour of its own gets a random one at each call.
    static Color getCellColor(CellType type);

    static std::string_view getTaskName(TaskType type);
    static std::string_view getTaskDescription(TaskType type);
    static Color getTaskColor(TaskType type);
    static Color getResourceColor(Resource type);
    static std::string getUpgradeDescription(Upgrade upgrade);
    static std::string getMissionDescription(MissionType mission);

    static bool isGameMode(int mode) { return mode >= MODE_NORMAL && mode <= MODE_ZEN; }
    static std::string_view getGameModeName(int mode);
    static double getFastForwardSpeed() { return 1.0 / 6; }
};
