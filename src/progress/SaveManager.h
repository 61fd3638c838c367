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

    // The file is written before this returns, unless the last save was only a moment ago.
    static void save();

    static bool hasSave();
    static void loadSettings();
    static void loadMissions();

    // On failure the running game is untouched, though upgrades of the saved one may have changed the
    // settings.
    static bool load();

private:
    static void handleSaveCompleted();
};
