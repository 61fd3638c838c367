#pragma once

#include <memory>
#include <string_view>

// One voice for one clip: playing it again starts it over.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // From 0 to 1, and from -1 (left) to 1 (right). Both also apply to a clip that is playing.
    virtual void setVolume(double volume) = 0;
    virtual void setPan(double pan) = 0;

    // Applies from the next play().
    virtual void setLooping(bool looping) = 0;
};

// Clips are named by their path among the assets, without an extension. A clip that is missing, or
// any clip on a machine without sound, gives no source.
class Audio {
public:
    virtual ~Audio() = default;

    // Held in memory. Any number of these can play together.
    virtual std::unique_ptr<AudioSource> loadClip(std::string_view path) = 0;

    // Decoded as it plays, for music. Only one stream plays at a time, and it cannot be panned.
    virtual std::unique_ptr<AudioSource> openStream(std::string_view path) = 0;
};
