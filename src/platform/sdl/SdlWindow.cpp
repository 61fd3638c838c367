#include "platform/sdl/SdlWindow.h"

#include "platform/Strings.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/MutedErrors.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int FIRST_WIDTH = 1280;
constexpr int FIRST_HEIGHT = 720;
constexpr int SMALLEST_WIDTH = 320;
constexpr int SMALLEST_HEIGHT = 180;
constexpr int SAMPLES = 4;

constexpr double ORDINARY_DPI = 96;
constexpr double HIGHEST_DPI = 700;
constexpr int ORDINARY_ROWS = 1080;
constexpr int MOST_ORDINARY_ROWS = 1200;

// Displays misreport their size. A density is believed only of a display with more pixels than an ordinary
// one has, and only within bounds. Otherwise it is guessed from the number of rows.
double saneDpi(double reported, int rows) {
    if (rows > MOST_ORDINARY_ROWS && reported > ORDINARY_DPI && reported <= HIGHEST_DPI)
        return reported;
    return ORDINARY_DPI * std::max(1, rows / ORDINARY_ROWS);
}

// Left to itself Xlib ends the program at its first error, such as a missing GL driver. Without that, the
// call that caused the error simply fails.
void surviveErrorsOf(void* xlib) {
    using Handler = int (*)(void* display, void* error);
    if (const auto setHandler =
            reinterpret_cast<Handler (*)(Handler)>(SDL_LoadFunction(xlib, "XSetErrorHandler")))
        setHandler([](void*, void*) { return 0; });
}

// Whether SDL found no display and fell back to a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!wanted || !*wanted);
}

} // namespace

SdlWindow::Video::Video() : xlib(SDL_LoadObject("libX11.so.6")) {
    if (xlib)
        surviveErrorsOf(xlib.get());

    SDL_SetHint(SDL_HINT_APP_NAME, "tovimarnet");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const MutedErrors muted;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || fellBackToNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("No display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
    }
    SDL_StopTextInput();
}

SdlWindow::SdlWindow() {
    if (!open(SAMPLES) && !open(0))
        throw std::runtime_error(concat("No OpenGL ES 3.0 context: ", SDL_GetError()));
    SDL_SetWindowMinimumSize(_window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    adaptToDisplay();
    measure();
}

bool SdlWindow::open(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const MutedErrors muted;
    _window.reset(SDL_CreateWindow("tovimarnet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FIRST_WIDTH,
                                   FIRST_HEIGHT,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

void SdlWindow::adaptToDisplay() {
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(display, &mode);
    float dpi = 0;
    SDL_GetDisplayDPI(display, nullptr, nullptr, &dpi);
    _displayDpi = saneDpi(std::round(dpi), std::min(mode.w, mode.h));

    // Waiting for a slower display would slow the game down. Rates are whole, so 59.94 may read 59.
    SDL_GL_SetSwapInterval(mode.refresh_rate >= FramePacer::FRAMES_PER_SECOND - 1 ? 1 : 0);
}

void SdlWindow::measure() {
    int width = 0;
    int height = 0;
    int widthInPoints = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    SDL_GetWindowSize(_window.get(), &widthInPoints, nullptr);
    if (width <= 0 || height <= 0)
        return;

    _pixelsPerPoint = static_cast<float>(width) / static_cast<float>(widthInPoints);
    _screen = {width, height, _pixelsPerPoint > 1 ? std::round(ORDINARY_DPI * _pixelsPerPoint) : _displayDpi};
}

glm::vec2 SdlWindow::fromPoint(int x, int y) const {
    const glm::vec2 pixel = glm::vec2(x, y) * _pixelsPerPoint;
    return {pixel.x, static_cast<float>(_screen.height) - pixel.y};
}

glm::vec2 SdlWindow::fromFraction(float x, float y) const {
    return glm::vec2(x, 1 - y) * glm::vec2(_screen.width, _screen.height);
}

void SdlWindow::present() {
    SDL_GL_SwapWindow(_window.get());
}
