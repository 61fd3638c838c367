#pragma once

#include "platform/InputQueue.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/sdl/DiskFiles.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SystemClock.h"
#include "platform/sdl/gl/AtlasImage.h"
#include "platform/sdl/gl/GlGraphics.h"

#include <filesystem>
#include <future>

// The real machine: SDL2 and OpenGL ES 3.0. With a mouse, a right click during a press is a second
// finger, Space is three resting fingers and Escape is the back key.
class SdlPlatform : public Platform {
public:
    // Throws std::runtime_error, with one line for the player, when the display, the GL context, the
    // atlas or the font is missing.
    SdlPlatform();

    // Returns when the behaviour has been told to quit. No frames run while the window is minimised.
    void run(Behaviour& behaviour);

    Host& host() override { return _host; }
    Graphics& graphics() override { return _graphics; }
    Audio& audio() override { return _audio; }
    Input& input() override { return _input; }
    Clock& clock() override { return _clock; }
    Files& files() override { return _files; }
    Random& random() override { return _random; }

private:
    void runFrame(Behaviour& behaviour);
    void handle(const SDL_Event& event, Behaviour& behaviour);
    void handleWindow(const SDL_WindowEvent& event, Behaviour& behaviour);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setPaused(bool paused, Behaviour& behaviour);

    std::filesystem::path _assets;
    // Decoded while the window opens.
    std::future<AtlasImage> _atlas;
    SdlWindow _window;
    SdlHost _host;
    GlGraphics _graphics;
    SdlAudio _audio;
    InputQueue _input;
    SystemClock _clock;
    DiskFiles _files;
    Random _random;
    bool _paused = false;
};
