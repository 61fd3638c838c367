#pragma once

#include "platform/Audio.h"
#include "platform/Limiter.h"

#include <filesystem>
#include <vector>

class Host;

// Sound through SDL_mixer, mixed in 16 bits, then raised and limited in floating point. Every clip has a
// channel of its own, so none is ever cut off for another. Without a sound device it logs one line and
// stays silent.
class SdlAudio : public Audio {
public:
    SdlAudio(Host& host, std::filesystem::path assets);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void setPaused(bool paused);

    std::unique_ptr<AudioSource> loadClip(std::string_view path) override;
    std::unique_ptr<AudioSource> openStream(std::string_view path) override;

private:
    class Clip;
    class Stream;

    std::filesystem::path find(std::string_view path) const;
    int takeChannel();

    std::filesystem::path _assets;
    Limiter _limiter;
    bool _open = false;
    std::vector<int> _freeChannels;
    const Stream* _currentStream = nullptr;
};
