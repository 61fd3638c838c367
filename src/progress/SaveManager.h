#pragma once

class BuildManager;
class EnemyManager;
class MissionManager;
class Stage;
class TutorialManager;

// The game's memory between sessions: the running game, the missions and the options, all in one store. The
// three are read back apart, so damage to one does not cost the others. Nothing here throws; whatever goes
// wrong is logged, and a file that could not be read in full is copied before any save can replace it.
class SaveManager {
public:
    static void init(Stage& stage);
    static void shutdown();
    static void setObjects(BuildManager& build, EnemyManager& enemies, TutorialManager& tutorial,
                           MissionManager& missions);

    // The file is written before this returns, unless the last save was only a moment ago. Then it is written
    // as soon as the moment is over. A write that fails is tried again that way, every half second.
    static void save();

    // For a player who may never come back: written at once, unless nothing can have changed since the last
    // write, as no frame has run and no request has been put off since.
    static void saveBeforeLeaving();

    // Once a frame, as soon as the frame's work is done, and before any save that comes after that work.
    static void update();

    static bool hasSave();
    static void loadSettings();
    static void loadMissions();

    // On failure the running game is untouched, though upgrades of the saved one may have changed the
    // settings.
    static bool load();

private:
    // What to do with a request that comes too soon after the last write.
    enum class Throttle { postpone, skip, ignore };

    static void write(Throttle throttle);
    static void handleSaveCompleted();
};
