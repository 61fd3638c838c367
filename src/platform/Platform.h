#pragma once

class Audio;
class Clock;
class Files;
class Graphics;
class Host;
class Input;
class Random;

// The game's one door to the machine. Exactly one platform exists at a time: it is reached through
// platform() from its construction to its destruction, and outlives everything that it hands out.
class Platform {
public:
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    virtual Host& host() = 0;
    virtual Graphics& graphics() = 0;
    virtual Audio& audio() = 0;
    virtual Input& input() = 0;
    virtual Clock& clock() = 0;
    virtual Files& files() = 0;
    virtual Random& random() = 0;

protected:
    Platform();
};

Platform& platform();
