#pragma once

#include "platform/Host.h"
#include "platform/sdl/Handle.h"

#include <SDL.h>

#include <glm/vec2.hpp>

// The window and its OpenGL ES 3.0 context, multisampled where the driver can.
class SdlWindow {
public:
    // Throws std::runtime_error when there is no display or no such context.
    SdlWindow();

    // As of the last measure().
    const Screen& screen() const { return _screen; }
    void measure();

    // From the window's own coordinates, or from fractions of its size, to those of input reports.
    glm::vec2 fromPoint(int x, int y) const;
    glm::vec2 fromFraction(float x, float y) const;

    // Takes the density and the refresh rate from the display that the window is now on.
    void adaptToDisplay();

    void present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }

        Handle<void, SDL_UnloadObject> xlib;
    };

    bool open(int samples);

    Video _video;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<void, SDL_GL_DeleteContext> _context;
    Screen _screen;
    double _displayDpi = 0;
    float _pixelsPerPoint = 1;
};
