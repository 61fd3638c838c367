/*
 * Runs the root on the SDL platform and turns a thrown std::exception into a stderr line and a
 * failure code.
 */
#include "platform/sdl/SdlPlatform.h"
#include "shell/Root.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main() {
    try {
        SdlPlatform machine;
        Root root;
        machine.run(root);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
