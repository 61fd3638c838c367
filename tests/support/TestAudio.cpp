/*
 * Plays clips by arithmetic on the clock: a source that starts notes the time at which it will
 * end, and counts as playing until the clock gets there. Sources add themselves to the shared list
 * while they live, which is how one can stop another and how the queries find them. The sources
 * hold a reference back, so the TestAudio must outlive them.
 */
#include "support/TestAudio.h"

#include "platform/Clock.h"

#include <algorithm>
#include <limits>

class TestAudio::Source : public AudioSource {
public:
    Source(TestAudio& audio, Sound sound) : _audio(audio), _sound(std::move(sound)) {
        _audio._sources.push_back(this);
    }
    ~Source() override { std::erase(_audio._sources, this); }

    const Sound& sound() const { return _sound; }

    // A starting stream silences the other streams and itself too, which does no harm because its
    // own end is set afterwards. With 500 ms clips, a play at 1000 is heard up to 1499. Looping is
    // read here, so a later setLooping waits for the next play.
    void play() override {
        for (Source* other : _audio._sources) {
            if (_sound.streamed && other->_sound.streamed)
                other->stop();
        }
        _sound.looping = _loopsNext;
        _end = _loopsNext ? NEVER : _audio._clock.milliseconds() + _audio.clipMilliseconds;
        if (_audio.recording)
            _audio.played.push_back(_sound);
    }

    void stop() override { _end = 0; }
    bool isPlaying() const override { return _audio._clock.milliseconds() < _end; }
    void setVolume(double volume) override { _sound.volume = volume; }
    void setPan(double pan) override { _sound.pan = pan; }
    void setLooping(bool looping) override { _loopsNext = looping; }

private:
    static constexpr std::int64_t NEVER = std::numeric_limits<std::int64_t>::max();

    TestAudio& _audio;
    Sound _sound;
    bool _loopsNext = false;
    std::int64_t _end = 0;
};

std::vector<Sound> TestAudio::playing() const {
    std::vector<Sound> sounds;
    for (const Source* source : _sources) {
        if (source->isPlaying())
            sounds.push_back(source->sound());
    }
    return sounds;
}

bool TestAudio::isPlaying(std::string_view path) const {
    return std::ranges::any_of(playing(), [&](const Sound& sound) { return sound.path == path; });
}

int TestAudio::timesPlayed(std::string_view pathStart) const {
    return static_cast<int>(
        std::ranges::count_if(played, [&](const Sound& sound) { return sound.path.starts_with(pathStart); }));
}

std::unique_ptr<AudioSource> TestAudio::open(std::string_view path, bool streamed) {
    // The request is noted before it can fail, so missing clips are listed too.
    if (recording)
        loaded.emplace_back(path);
    if (!hasDevice || missing.contains(path))
        return nullptr;
    return std::make_unique<Source>(*this, Sound{.path = std::string(path), .streamed = streamed});
}
