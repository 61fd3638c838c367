#pragma once

#include "station/grid/CellPos.h"

#include <span>
#include <string_view>

// One of the built-in maps: a picture with one colour for each cell. Resources says what the colours mean.
class LevelData {
public:
    // "map", "map_plus" or "map_zen".
    explicit LevelData(std::string_view name);

    // The width, the height, and then the colours row by row.
    explicit LevelData(std::span<const int> data) : _data(data) {}

    int width() const { return _data[0]; }
    int height() const { return _data[1]; }
    int getValue(int x, int y) const { return _data[2 + x + y * width()]; }

    // The middle of the picture lies at the origin of the grid.
    CellPos cellPosition(int x, int y) const;

private:
    std::span<const int> _data;
};
