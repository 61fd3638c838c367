#pragma once

#include <string>

// What the build recorded about itself. It ships as an asset, and the game runs without it.
struct BuildData {
    std::string git;
    int buildNumber = 0;
    std::string timestamp;
    std::string timestampUnix;

    static std::string version();
};
