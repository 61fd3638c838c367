#pragma once

#include "platform/BuildData.h"

#include <optional>
#include <string>
#include <string_view>

// The drawable area in real pixels, and how densely they lie.
struct Screen {
    int width = 0;
    int height = 0;
    double dpi = 0;
};

// What the host calls: start once, then update and render for every frame, and quit at the end.
class Behaviour {
public:
    virtual ~Behaviour() = default;

    virtual void start() = 0;
    virtual void update() = 0;
    virtual void render() = 0;
    virtual void pause(bool paused) = 0;
    virtual void focus(bool focused) = 0;
    virtual void quit() = 0;
};

// The application as the operating system sees it: its window, its life and its log.
class Host {
public:
    virtual ~Host() = default;

    // Holds still for the length of a frame.
    virtual Screen screen() const = 0;
    virtual void keepScreenAwake() = 0;

    // The behaviour is told to quit once the current frame is over.
    virtual void requestQuit() = 0;

    virtual void log(std::string_view message) = 0;

    // One word in lower case, such as "linux".
    virtual std::string platformName() const = 0;
    virtual std::string version() const = 0;
    virtual std::optional<BuildData> loadBuildData(std::string_view name) = 0;
};
