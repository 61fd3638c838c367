#pragma once

#include <string_view>
#include <vector>

// The data that is compiled into the program, from the files under assets/.
struct Resources {
    // What the colours of a map mean. A monolith is MAP_MONOLITH plus its number, from 0 to 7.
    static constexpr int MAP_EMPTY = 0xFFFFFF;
    static constexpr int MAP_CORE = 0xFF0000;
    static constexpr int MAP_FIELD = 0xFF00FF;
    static constexpr int MAP_CORRIDOR = 0x00FF00;
    static constexpr int MAP_WRECKAGE = 0x00FFFF;
    static constexpr int MAP_MONOLITH = 0xFFFF00;

    // Each map is its width, its height, and then a colour for each cell, row by row.
    static const std::vector<int> map;
    static const std::vector<int> map_plus;
    static const std::vector<int> map_zen;

    // The description of the sprite atlas, as JSON.
    static const std::string_view tovimarnet;
    static const std::string_view sounds;
    static const std::string_view values;
};
