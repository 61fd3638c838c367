#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

// Preloaded into a program, this prints the time at which each of its frames is shown.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);

    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%.6f\n", now.count());
    std::fflush(stdout);
}
