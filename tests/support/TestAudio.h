#pragma once

#include "platform/Audio.h"

#include <set>
#include <string>
#include <vector>

class Clock;

struct Sound {
    std::string path;
    double volume = 1;
    double pan = 0;
    bool looping = false;
    bool streamed = false;
};

// Makes no sound, and remembers what it would have played. Every clip exists unless it is listed as
// missing, and every clip has the same length on the clock.
class TestAudio : public Audio {
public:
    explicit TestAudio(const Clock& clock) : _clock(clock) {}

    // What can be heard now, at its present volume and pan.
    std::vector<Sound> playing() const;
    bool isPlaying(std::string_view path) const;

    // How many of the played sounds have a path that starts like this.
    int timesPlayed(std::string_view pathStart) const;

    std::unique_ptr<AudioSource> loadClip(std::string_view path) override { return open(path, false); }
    std::unique_ptr<AudioSource> openStream(std::string_view path) override { return open(path, true); }

    bool recording = true;
    // Every path that was asked for, and every sound as it was when it started.
    std::vector<std::string> loaded;
    std::vector<Sound> played;

    bool hasDevice = true;
    std::set<std::string, std::less<>> missing;
    int clipMilliseconds = 500;

private:
    class Source;

    std::unique_ptr<AudioSource> open(std::string_view path, bool streamed);

    const Clock& _clock;
    std::vector<Source*> _sources;
};
