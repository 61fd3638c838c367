/*
 * Turns a grid position into a volume and a pan: the point is projected onto the stage and
 * measured from the middle, then its distance and the zoom each scale the volume.
 */
#include "effects/PositionalSound.h"

#include "display/geometry/Math.h"
#include "util/settings/Settings.h"

namespace {

constexpr double MAX_PAN = 0.9;
constexpr double FAR_OFF_VOLUME = 0.5;
constexpr double ZOOMED_OUT_VOLUME = 0.6;

// The distance is in half-screens from the middle, so the edge lies at 1.
double distanceFactor(double distance) {
    // Full up to the edge, then a steep fall: 1.1 gives 0.9 to the fourth power, about 0.66, and
    // from about 1.16 on it stays at 0.5.
    return std::max(FAR_OFF_VOLUME, square(square(2 - std::clamp(distance, 1.0, 2.0))));
}

double zoomFactor(double zoom) {
    const double nearness = (zoom - Settings::ZOOM_MIN) / (Settings::ZOOM_MAX - Settings::ZOOM_MIN);
    return ZOOMED_OUT_VOLUME + square(nearness) * (1 - ZOOMED_OUT_VOLUME);
}

} // namespace

SoundPosition PositionalSound::getPosition(double x, double y) {
    if (!render)
        return {};

    Point grid{x, y};
    const Point screen = render->gridToScreen(grid);
    const Point offset{(screen.x / Settings::STAGE_W - 0.5) * 2, (screen.y / Settings::STAGE_H - 0.5) * 2};
    const double side = std::clamp(offset.x, -1.0, 1.0);
    const double distance = std::max(std::abs(offset.x), std::abs(offset.y));
    // Multiplying by the absolute value squares the side but keeps its sign: 0.5 pans by 0.225.
    return {distanceFactor(distance) * zoomFactor(render->zoom()), side * std::abs(side) * MAX_PAN};
}
