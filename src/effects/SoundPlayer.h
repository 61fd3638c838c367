#pragma once

#include <string>
#include <string_view>

class AudioSource;

// Plays clips by name. Each clip has one voice, so it never overlaps itself, and a clip that is missing is
// silent. Music starts two seconds' worth of frames after it is asked for.
class SoundPlayer {
public:
    static void init();
    static void shutdown();

    // Loads one of the queued clips, and counts down to the music.
    static void update();

    // Queues a clip, so that start-up need not wait for it. Playing it loads it at once.
    static void preload(const std::string& name);
    static void play(const std::string& name, double volume, double pan);
    static void stop(const std::string& name);

    // The piece that is already playing just plays on.
    static void playMusic(std::string_view name, double volume);
    static void stopMusic();

    // Loops the enemy ambience at this volume, and stops it at 0.
    static void setAmbienceLevel(double level);

private:
    // Null for a clip that is missing.
    static AudioSource* _preload(const std::string& name);

    // Starts the piece that has waited its time.
    static void _playMusic();
};
