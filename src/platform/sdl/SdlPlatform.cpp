/*
 * Puts the parts of the platform together and drives the game. A round of run() first drains SDL's
 * events, then runs a frame unless the game is paused, then waits for the pacer. The handlers
 * translate events into input reports, pauses, new window measures or a request to quit. Pausing
 * goes through setPaused(), which keeps input, audio and behaviour in step.
 */
#include "platform/sdl/SdlPlatform.h"

#include "platform/sdl/FramePacer.h"

#include <csignal>
#include <utility>

namespace {

// Beside the program in a build folder, and among the shared data once it is installed.
std::filesystem::path findAssets() {
    const Handle<char, SDL_free> base(SDL_GetBasePath());
    // Without a base path the folder is empty, and the assets are looked for from the working
    // directory.
    const std::filesystem::path programFolder = base ? base.get() : "";
    const std::filesystem::path beside = programFolder / "assets";
    const std::filesystem::path installed = programFolder / TOVIMARNET_INSTALLED_ASSETS;
    // The folder beside the program wins, and is also the answer when neither exists.
    return !exists(beside) && exists(installed) ? installed.lexically_normal() : beside;
}

} // namespace

// Members are initialised in the order of their declaration, and this relies on it: the atlas
// starts decoding on its own thread, then the window opens, and only then does the graphics part
// wait for the atlas. get() also rethrows what the loading threw. Host and graphics need the
// finished window.
SdlPlatform::SdlPlatform()
    : _assets(findAssets()),
      _atlas(std::async(std::launch::async, AtlasImage::load, _assets / "tovimarnet.png")),
      _host(_window, _assets), _graphics(_window.screen(), _atlas.get(), _assets / "font.otf"),
      _audio(_host, _assets), _random(std::random_device()()) {
    // A save that outgrows its quota, or a log that nobody reads any more, must not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signals ignored, the write itself fails, with EFBIG or EPIPE, and DiskFiles turns
    // that into an exception.
    std::signal(SIGPIPE, SIG_IGN);
}

void SdlPlatform::run(Behaviour& behaviour) {
    behaviour.start();
    // The pacer is made after start(), so a slow start does not count as lateness. It also waits
    // while the game is paused, which keeps the loop from spinning.
    for (FramePacer pacer; !_host.quitRequested(); pacer.awaitNextFrame()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, behaviour);
        if (!_paused)
            runFrame(behaviour);
    }
    behaviour.quit();
}

void SdlPlatform::runFrame(Behaviour& behaviour) {
    _input.beginFrame();
    behaviour.update();
    _graphics.beginFrame();
    behaviour.render();
    _window.present();
}

void SdlPlatform::handle(const SDL_Event& event, Behaviour& behaviour) {
    switch (event.type) {
    // SDL sends this for SIGTERM and SIGINT too.
    case SDL_QUIT: _host.requestQuit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window, behaviour); break;
    case SDL_MOUSEMOTION: _input.moveMouse(_window.fromPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: _input.turnWheel(event.wheel.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    }
}

void SdlPlatform::handleWindow(const SDL_WindowEvent& event, Behaviour& behaviour) {
    switch (event.event) {
    // The new density has to be known before measure(), which copies it into the screen's data.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: _window.adaptToDisplay(); [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED: _window.measure(); break;
    case SDL_WINDOWEVENT_MINIMIZED: setPaused(true, behaviour); break;
    // One return of the window can bring several of these events. setPaused() ignores the repeats.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: setPaused(false, behaviour); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setPaused(false, behaviour);
        behaviour.focus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release of a button or key may now go to another window, so nothing may stay held.
        // Losing the focus alone does not pause the game.
        _input.cancelAll();
        behaviour.focus(false);
        break;
    }
}

void SdlPlatform::handleButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT && down)
        _input.pressMouse(_window.fromPoint(event.x, event.y));
    else if (event.button == SDL_BUTTON_LEFT)
        _input.releaseMouse();
    else if (event.button == SDL_BUTTON_RIGHT && down)
        _input.tapSecondFinger();
}

void SdlPlatform::handleFinger(const SDL_TouchFingerEvent& event) {
    // Fingers on a touchpad move the mouse, and are no touches.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    // SDL's finger ids have 64 bits. The mask keeps the low ones, which stay the same from the
    // press to the lift of a finger.
    const int id = static_cast<int>(event.fingerId & InputQueue::MAX_FINGER_ID);
    // Touches come as fractions counted from the top, and input counts from the bottom: 0.25 on a
    // screen of 720 rows becomes 540.
    const glm::vec2 position = _window.fromFraction(event.x, event.y);
    if (event.type == SDL_FINGERDOWN)
        _input.pressFinger(id, position);
    else if (event.type == SDL_FINGERMOTION)
        _input.moveFinger(id, position);
    else
        _input.liftFinger(id);
}

void SdlPlatform::handleKey(const SDL_KeyboardEvent& event) {
    // A held key repeats its press, and only the first one counts.
    if (event.repeat)
        return;
    const bool down = event.state == SDL_PRESSED;
    const SDL_Keycode key = event.keysym.sym;
    // Space reports its press and its release, since the fingers rest as long as it is held. The
    // back key reports only the press.
    if (key == SDLK_SPACE)
        _input.restThreeFingers(down);
    else if (down && (key == SDLK_ESCAPE || key == SDLK_AC_BACK))
        _input.pressBackKey();
}

void SdlPlatform::setPaused(bool paused, Behaviour& behaviour) {
    // Stores the new state and compares the old one with it, so that only a real change gets
    // further.
    if (std::exchange(_paused, paused) == paused)
        return;
    if (paused)
        _input.cancelAll();
    _audio.setPaused(paused);
    behaviour.pause(paused);
}
