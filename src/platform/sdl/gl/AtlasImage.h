#pragma once

#include "platform/sdl/gl/Texel.h"

#include <glm/vec2.hpp>

#include <array>
#include <filesystem>
#include <vector>

// The sprite sheet as the GPU wants it: at four, two and one texel to the sheet's unit. Frames lie on
// whole units, so a coarser level would mix them.
struct AtlasImage {
    struct Level {
        glm::ivec2 size{0};
        std::vector<Texel> texels;
    };

    // Throws std::runtime_error when the file cannot be read. Needs no GL context.
    static AtlasImage load(const std::filesystem::path& file);

    std::array<Level, 3> levels;
};
