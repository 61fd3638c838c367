/*
 * Converts colours between packed integers, RGB, HSL and HSV. RGB is the hub: the other forms
 * convert to and from it, and both hue models get their hue from one helper. The functions keep no
 * state, so they can be called in any order.
 */
#include "util/ColorConverter.h"

#include "display/geometry/Math.h"

namespace {

double hueOf(RGB rgb) {
    const double max = ColorConverter::maxRGB(rgb);
    const double range = max - ColorConverter::minRGB(rgb);
    // A grey has no hue, and the divisions below would be by zero.
    if (range == 0)
        return 0;
    // Adding 360 before the remainder keeps hues just below red positive: (1, 0, 0.5) gives -30 +
    // 360 = 330.
    if (max == rgb.r)
        return std::fmod((rgb.g - rgb.b) * 60 / range + 360, 360);
    if (max == rgb.g)
        return (rgb.b - rgb.r) * 60 / range + 120;
    return (rgb.r - rgb.g) * 60 / range + 240;
}

// One channel at a share of the way round the hue circle.
double channelAt(double turn, double low, double high) {
    // Brings the thirds that hsl2rgb adds and subtracts back into 0 to 1, and negative hues with
    // them.
    turn -= std::floor(turn);
    if (turn < 1.0 / 6)
        return low + (high - low) * 6 * turn;
    if (turn < 1.0 / 2)
        return high;
    if (turn < 2.0 / 3)
        return low + (high - low) * 6 * (2.0 / 3 - turn);
    return low;
}

Color toByte(double channel) {
    // Rounding makes up for a product that lands just under a whole number, so a byte survives
    // toRGB and toInt.
    return static_cast<Color>(roundToInt(channel * 255));
}

} // namespace

RGB ColorConverter::toRGB(Color color) {
    return {((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0};
}

Color ColorConverter::toInt(RGB rgb) {
    return toByte(rgb.r) << 16 | toByte(rgb.g) << 8 | toByte(rgb.b);
}

HSL ColorConverter::rgb2hsl(RGB rgb) {
    const double max = maxRGB(rgb);
    const double min = minRGB(rgb);
    const double lightness = (max + min) / 2;
    // Black and white would both divide zero by zero here, hence the test for equal extremes.
    const double saturation = max == min ? 0 : (max - min) / (lightness <= 0.5 ? max + min : 2 - max - min);
    return {hueOf(rgb), saturation, lightness};
}

RGB ColorConverter::hsl2rgb(HSL hsl) {
    const double high = hsl.l < 0.5 ? hsl.l * (1 + hsl.s) : hsl.l + hsl.s - hsl.l * hsl.s;
    const double low = 2 * hsl.l - high;
    const double turn = std::fmod(hsl.h, 360) / 360;
    return {channelAt(turn + 1.0 / 3, low, high), channelAt(turn, low, high),
            channelAt(turn - 1.0 / 3, low, high)};
}

HSV ColorConverter::rgb2hsv(RGB rgb) {
    const double max = maxRGB(rgb);
    return {hueOf(rgb), max == 0 ? 0 : 1 - minRGB(rgb) / max, max};
}

RGB ColorConverter::hsv2rgb(HSV hsv) {
    double sector = std::fmod(hsv.h, 360) / 60;
    // The remainder keeps its sign: a hue of -60 gives -1, which becomes sector 5.
    if (sector < 0)
        sector += 6;
    const int whole = floorToInt(sector);
    const double fraction = sector - whole;
    const double p = hsv.v * (1 - hsv.s);
    const double q = hsv.v * (1 - fraction * hsv.s);
    const double t = hsv.v * (1 - (1 - fraction) * hsv.s);
    // A tiny negative sector can round to exactly 6 when 6 is added, and the remainder sends it to
    // case 0.
    switch (whole % 6) {
    case 0: return {hsv.v, t, p};
    case 1: return {q, hsv.v, p};
    case 2: return {p, hsv.v, t};
    case 3: return {p, q, hsv.v};
    case 4: return {t, p, hsv.v};
    default: return {hsv.v, p, q};
    }
}

double ColorConverter::maxRGB(RGB rgb) {
    return std::max({rgb.r, rgb.g, rgb.b});
}

double ColorConverter::minRGB(RGB rgb) {
    return std::min({rgb.r, rgb.g, rgb.b});
}
