/*
 * Plays sounds through SDL_mixer. Clips are loaded whole and play on channels of their own, while
 * streams take turns in the mixer's single music slot, whose holder is _currentStream. The sum of
 * both passes through master() on its way to the device. Clips hand their channel back and streams
 * give up the slot when they are destroyed, so the SdlAudio must outlive the sources that it made.
 * Without a device both loaders return null.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/Host.h"
#include "platform/Strings.h"
#include "platform/sdl/Handle.h"
#include "platform/sdl/MutedErrors.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int ALL_CHANNELS = -1;
constexpr int FOREVER = -1;
constexpr int FULL_SIDE = 255;

// Most sounds play well below their full volume. This brings the sum up to the level of other programs.
constexpr float MASTER_GAIN = 1.8f;

bool openDevice() {
    const MutedErrors muted;
    // The 0 at the end of the next call allows no change of format: SDL converts if the device
    // differs, and master() can count on 16-bit stereo at SAMPLE_RATE.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, 0) == 0;
}

// The mixer keeps every clip in the device's format, and all of them stay loaded: in 16 bits they take half
// the memory that floats would. Only the master stage, which raises the sum and limits it, works in floats.
void master(void* limiter, Uint8* bytes, int count) {
    constexpr float FULL_SCALE = 32768;
    // The mixer counts in bytes: 4096 of them are 2048 samples, or 1024 stereo frames.
    const std::span mix(reinterpret_cast<Sint16*>(bytes), count / sizeof(Sint16));
    std::array<float, std::size_t{BUFFER_FRAMES} * STEREO> part{};
    // `part` holds one usual buffer. A larger one is worked off in pieces, so nothing is allocated
    // in the audio callback.
    for (std::size_t start = 0; start < mix.size(); start += part.size()) {
        const auto samples = mix.subspan(start, std::min(part.size(), mix.size() - start));
        const std::span scaled = std::span(part).first(samples.size());
        // A sample of 16384 becomes 0.9. One of 20000 becomes about 1.1, beyond full scale, which
        // is what the limiter is there for.
        std::ranges::transform(samples, scaled.begin(),
                               [](Sint16 sample) { return sample * MASTER_GAIN / FULL_SCALE; });
        static_cast<Limiter*>(limiter)->process(scaled);
        // The upper bound is one less than full scale, since 32768 does not fit into a Sint16.
        std::ranges::transform(scaled, samples.begin(), [](float sample) {
            return static_cast<Sint16>(
                std::lround(std::clamp(sample * FULL_SCALE, -FULL_SCALE, FULL_SCALE - 1)));
        });
    }
}

// Maps a level to whole steps: 0.5 of 255 gives 128. Levels above 1 count as 1, and zero, negative
// ones and NaN give 0.
int inSteps(double level, int steps) {
    return level > 0 ? static_cast<int>(std::lround(std::min(level, 1.0) * steps)) : 0;
}

} // namespace

class SdlAudio::Clip : public AudioSource {
public:
    Clip(SdlAudio& audio, Mix_Chunk* chunk) : _audio(audio), _chunk(chunk), _channel(audio.takeChannel()) {}
    // The chunk is freed after this body, and Mix_FreeChunk halts a channel that still plays it,
    // so the next owner gets the channel idle.
    ~Clip() override { _audio._freeChannels.push_back(_channel); }

    void play() override {
        // A channel forgets its levels when it stops.
        stop();
        // Set before the start, so that the first samples already have the right levels.
        applyLevels();
        Mix_PlayChannel(_channel, _chunk.get(), _looping ? FOREVER : 0);
    }

    void stop() override { Mix_HaltChannel(_channel); }
    bool isPlaying() const override { return Mix_Playing(_channel) != 0; }
    // Only play() reads this, so a sound that is already running keeps its old setting.
    void setLooping(bool looping) override { _looping = looping; }

    void setVolume(double volume) override {
        _volume = volume;
        applyLevels();
    }

    void setPan(double pan) override {
        _pan = pan;
        applyLevels();
    }

private:
    // The side that a sound moves away from fades, and the other keeps its level.
    Uint8 sideLevel(double away) const {
        // A negative `away` is clamped to 0, and the cosine of that is 1, so the nearer side stays
        // at the full volume.
        const double fade = std::cos(std::clamp(away, 0.0, 1.0) * std::numbers::pi / 2);
        return static_cast<Uint8>(inSteps(_volume * fade, FULL_SIDE));
    }

    // Volume and pan reach the mixer together, as one level for the left and one for the right. At
    // volume 1 and pan 0.5 the left gets 180 and the right 255.
    void applyLevels() const { Mix_SetPanning(_channel, sideLevel(_pan), sideLevel(-_pan)); }

    SdlAudio& _audio;
    Handle<Mix_Chunk, Mix_FreeChunk> _chunk;
    int _channel;
    double _volume = 1;
    double _pan = 0;
    bool _looping = false;
};

// A stream acts on the mixer's music only while it is the current one. Otherwise a stream that
// another has displaced would stop the other's music or change its volume.
class SdlAudio::Stream : public AudioSource {
public:
    Stream(SdlAudio& audio, Mix_Music* music) : _audio(audio), _music(music) {}

    ~Stream() override {
        // Left in place, the pointer could match a later stream that happens to get the same
        // address.
        if (isCurrent())
            _audio._currentStream = nullptr;
    }

    void play() override {
        Mix_HaltMusic();
        // This must come before setVolume(), which only remembers the level while another stream
        // is current.
        _audio._currentStream = this;
        setVolume(_volume);
        Mix_PlayMusic(_music.get(), _looping ? FOREVER : 0);
    }

    void stop() override {
        if (isCurrent())
            Mix_HaltMusic();
    }

    // Mix_PlayingMusic answers for whichever stream has the slot, so it counts only for the
    // current one.
    bool isPlaying() const override { return isCurrent() && Mix_PlayingMusic(); }
    void setPan(double) override {}
    void setLooping(bool looping) override { _looping = looping; }

    void setVolume(double volume) override {
        _volume = volume;
        if (isCurrent())
            Mix_VolumeMusic(inSteps(volume, MIX_MAX_VOLUME));
    }

private:
    bool isCurrent() const { return _audio._currentStream == this; }

    SdlAudio& _audio;
    Handle<Mix_Music, Mix_FreeMusic> _music;
    double _volume = 1;
    bool _looping = false;
};

SdlAudio::SdlAudio(Host& host, std::filesystem::path assets)
    : _assets(std::move(assets)), _limiter(SAMPLE_RATE), _open(openDevice()) {
    if (_open)
        Mix_SetPostMix(master, &_limiter);
    else
        host.log(concat("No sound device, so the game is silent: ", SDL_GetError()));
}

SdlAudio::~SdlAudio() {
    if (_open) {
        // The callback uses _limiter, so it is unhooked before the members are destroyed.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::setPaused(bool paused) {
    if (!_open)
        return;
    if (paused) {
        Mix_Pause(ALL_CHANNELS);
        Mix_PauseMusic();
    } else {
        Mix_Resume(ALL_CHANNELS);
        Mix_ResumeMusic();
    }
}

std::unique_ptr<AudioSource> SdlAudio::loadClip(std::string_view path) {
    Mix_Chunk* chunk = _open ? Mix_LoadWAV(find(path).c_str()) : nullptr;
    // The clip takes over the chunk. Null means that there is no device or that the file could not
    // be loaded.
    return chunk ? std::make_unique<Clip>(*this, chunk) : nullptr;
}

std::unique_ptr<AudioSource> SdlAudio::openStream(std::string_view path) {
    Mix_Music* music = _open ? Mix_LoadMUS(find(path).c_str()) : nullptr;
    return music ? std::make_unique<Stream>(*this, music) : nullptr;
}

std::filesystem::path SdlAudio::find(std::string_view path) const {
    const std::filesystem::path plain = _assets / concat(path, ".wav");
    std::error_code ignored;
    // A .wav wins over an .ogg of the same name. If neither is there, the .ogg path is returned
    // and loading it fails. An error while looking counts as no .wav and is not thrown.
    return std::filesystem::exists(plain, ignored) ? plain : _assets / concat(path, ".ogg");
}

int SdlAudio::takeChannel() {
    // Asked for -1 channels, the mixer only reports how many it has. With 8 it is then asked for
    // 9, and the new one is number 8. Channels that clips gave back are used up before it grows.
    if (_freeChannels.empty())
        return Mix_AllocateChannels(Mix_AllocateChannels(ALL_CHANNELS) + 1) - 1;
    const int channel = _freeChannels.back();
    _freeChannels.pop_back();
    return channel;
}
