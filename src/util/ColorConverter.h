#pragma once

#include "platform/Graphics.h"

// Hues are in degrees, and may lie outside 0 to 360 on the way in. Everything else runs from 0 to 1.
struct RGB {
    double r = 0;
    double g = 0;
    double b = 0;
};

struct HSL {
    double h = 0;
    double s = 0;
    double l = 0;
};

struct HSV {
    double h = 0;
    double s = 0;
    double v = 0;
};

struct ColorConverter {
    static RGB toRGB(Color color);

    // Nothing is clamped: a channel above 1 spills into its neighbour.
    static Color toInt(RGB rgb);
    static Color hslToInt(HSL hsl) { return toInt(hsl2rgb(hsl)); }

    static HSL rgb2hsl(RGB rgb);
    static RGB hsl2rgb(HSL hsl);
    static HSV rgb2hsv(RGB rgb);
    static RGB hsv2rgb(HSV hsv);
    static HSV hsl2hsv(HSL hsl) { return rgb2hsv(hsl2rgb(hsl)); }
    static HSL hsv2hsl(HSV hsv) { return rgb2hsl(hsv2rgb(hsv)); }

    static double maxRGB(RGB rgb);
    static double minRGB(RGB rgb);
};
