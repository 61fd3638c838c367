#pragma once

#include "platform/Platform.h"
#include "platform/Random.h"
#include "support/TestAudio.h"
#include "support/TestClock.h"
#include "support/TestFiles.h"
#include "support/TestGraphics.h"
#include "support/TestHost.h"
#include "support/TestInput.h"

// The machine that tests run the game on. It touches no screen, speaker or disk, and the same seed and
// the same script give the same game. Make it before anything that uses it.
class TestPlatform : public Platform {
public:
    static constexpr double FRAME_MILLISECONDS = 1000.0 / 60;

    explicit TestPlatform(std::uint64_t seed = 1) : _random(seed) {}

    // Forgets the last frame's draws and turns the script into this frame's reports. The clock stays.
    void beginFrame();

    // Whole frames as the real machine runs them: time passes, then the behaviour updates and renders.
    void runFrames(Behaviour& behaviour, int count = 1);

    // Of draws, sounds and log lines together. Benchmarks and long runs switch it off.
    void setRecording(bool recording);

    TestHost& host() override { return _host; }
    TestGraphics& graphics() override { return _graphics; }
    TestAudio& audio() override { return _audio; }
    TestInput& input() override { return _input; }
    TestClock& clock() override { return _clock; }
    TestFiles& files() override { return _files; }
    Random& random() override { return _random; }

private:
    TestHost _host;
    TestClock _clock;
    TestGraphics _graphics;
    TestAudio _audio{_clock};
    TestInput _input{_host};
    TestFiles _files;
    Random _random;
};
