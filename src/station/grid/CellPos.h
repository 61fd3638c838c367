#pragma once

#include "display/geometry/Point.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// A position on the grid, or a step across it. y grows downward.
struct CellPos {
    int x = 0;
    int y = 0;

    Point toPoint() const { return {static_cast<double>(x), static_cast<double>(y)}; }

    // Different for every position within 32,000 cells of the origin.
    std::uint32_t key() const { return static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint16_t>(y); }

    bool operator==(const CellPos&) const = default;
    CellPos operator+(CellPos other) const { return {x + other.x, y + other.y}; }
    CellPos operator-(CellPos other) const { return {x - other.x, y - other.y}; }
};

template <>
struct std::hash<CellPos> {
    std::size_t operator()(CellPos position) const noexcept { return position.key(); }
};
