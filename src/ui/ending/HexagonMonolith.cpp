/*
 * Draws the ring as six quads between an inner and an outer hexagon, from scratch on each render.
 * Stretch, offset and bend shape both hexagons by the same rule.
 */
#include "ui/ending/HexagonMonolith.h"

#include "display/geometry/Math.h"

#include <array>

namespace {

constexpr int SIDES = 6;

// The corners on top and to the right are drawn in by this share of their radius, which thins the slab.
constexpr int LAST_BENT_CORNER = 2;
// At a radius of 100 and a ratio of 1, a corner moves by (-50, 25).
constexpr Point BEND{-0.5, 0.25};

using Channels = std::array<int, 3>;
constexpr Channels LIT{63, 65, 68};
constexpr Channels HALF_LIT{44, 46, 50};
constexpr Channels SHADED{18, 19, 21};
constexpr std::array<Channels, SIDES> SEGMENT_SHADES{LIT, SHADED, SHADED, HALF_LIT, HALF_LIT, LIT};

} // namespace

void HexagonMonolith::render() {
    renderer->clearGraphics();
    for (int segment = 0; segment < SIDES; ++segment) {
        const int next = (segment + 1) % SIDES;
        renderer->drawQuad(getColor(segment), 1,
                           {getCorner(segment, innerRadius), getCorner(segment, outerRadius),
                            getCorner(next, innerRadius), getCorner(next, outerRadius)});
    }
}

Point HexagonMonolith::getCorner(int index, double radius) const {
    // The quarter turn taken off puts corner 0 on top, and corner 1 at the upper right.
    const Point regular = Point::polar(radius, 2 * PI * index / SIDES - PI / 2);
    const Point stretched{regular.x, regular.y * stretchY + (regular.y < 0 ? -offsetY : offsetY)};
    return index <= LAST_BENT_CORNER ? stretched + BEND * (radius * monolithRatio) : stretched;
}

Color HexagonMonolith::getColor(int segment) const {
    Color color = 0;
    // The clamp keeps each channel within its 8 bits: 18 + 255 = 273 becomes 255 and does not
    // spill into the channel before it.
    for (const int channel : SEGMENT_SHADES[static_cast<std::size_t>(segment)])
        color = color << 8 | static_cast<Color>(std::clamp(roundToInt(channel + colorOffset), 0, 255));
    return color;
}
