#pragma once

#include "effects/Sfx.h"

class WorldView;

// The game's sound effects and music, mixed as the sounds text says. An effect with several variants plays
// them in a shuffled order, never the same one twice running.
class SoundManager {
public:
    static void init();
    static void shutdown();
    static void reload();
    static void setRenderManager(const WorldView* view);

    static void play(Sfx sfx, double volume = 1, double pan = 0);
    static void playAtGridPos(Sfx sfx, double x, double y);

    template <class Placed>
    static void playPositional(Sfx sfx, const Placed& source) {
        playAtGridPos(sfx, source.x, source.y);
    }

    // Only for an effect without variants.
    static void stop(Sfx sfx);

    // The piece of the current game mode, unless the player has switched music off.
    static void startMusic();
    static void stopMusic();

    // From 0 to 1.
    static void setAmbienceLevel(double level);
};
