/*
 * Picks a fixed set of stars once, from a seeded generator, and draws each as a quad along its own
 * ray. A star's slot sets both its angle and its starting distance; the public offsets are added
 * at drawing time, so the set itself stays as it is.
 */
#include "view/renderers/StarfieldRenderer.h"

#include "display/geometry/Math.h"

#include <random>

namespace {

constexpr int NUM_STARS = 990;
constexpr double PHI = 1.61803399;
constexpr unsigned SEED = 8765;
constexpr double EMPTY_SHARE = 0.85;
constexpr double SMALLEST_VISIBLE = 0.5;

} // namespace

StarfieldRenderer::StarfieldRenderer() {
    std::minstd_rand0 generator(SEED);
    const auto next = [&generator] { return static_cast<double>(generator()) / std::minstd_rand0::modulus; };

    for (int slot = 0; slot < NUM_STARS; ++slot) {
        // All three numbers are drawn for skipped slots too, so a change of EMPTY_SHARE leaves the
        // size and colour of the other slots alone.
        const bool skipped = next() < EMPTY_SHARE;
        const double size = std::floor(3 * next() + 1);
        // Spans just above -0.5 to just below 3.5, which rounds to 0 through 3.
        const Color color = getColor(roundToInt(3.9998 * next() - 0.4999));
        if (!skipped)
            _stars.push_back({slot, size, color});
    }
    render();
}

void StarfieldRenderer::render() {
    renderer->clearGraphics();
    setRotation(0);
    for (const Star& star : _stars)
        renderStar(star);
}

Color StarfieldRenderer::getColor(int index) {
    switch (index) {
    case 0: return 0x99AECC;
    case 1: return 0x596577;
    case 2: return 0x7A8AA2;
    default: return 0xB5CDF2;
    }
}

void StarfieldRenderer::renderStar(const Star& star) {
    double distance = std::fmod(movementOffset + radius * star.slot / NUM_STARS, radius);
    // fmod keeps the sign, so a negative offset needs lifting back into the disc.
    if (distance < 0)
        distance += radius;

    const double share = distance / radius;
    // At a tenth of the radius the first factor is 0.25; from a fifth onward it stays 1.
    const double size = std::min(square(5 * share), 1.0) * (1 - square(share)) * star.size;
    if (size < SMALLEST_VISIBLE)
        return;

    const double angle = rotationOffset + PHI * star.slot;
    const Point ray{std::sin(angle), std::cos(angle)};
    const Point across = Point{ray.y, -ray.x} * size;
    const Point head = ray * distance;
    const Point tail = head - ray * (size * starStretch);
    renderer->drawQuad(star.color, 1, {head + across, head - across, tail + across, tail - across});
}
