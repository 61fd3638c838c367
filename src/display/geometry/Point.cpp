/*
 * Vector arithmetic in double precision, where distances and rescaling both go through length().
 */
#include "display/geometry/Point.h"

#include <cmath>

double Point::distance(Point from, Point to) {
    return (from - to).length();
}

Point Point::polar(double length, double radians) {
    return {length * std::cos(radians), length * std::sin(radians)};
}

Point Point::interpolate(Point first, Point second, double share) {
    // Weighs the first point by share: between 8 and 4, a share of 0.25 gives 4 + 4 * 0.25 = 5.
    return second + (first - second) * share;
}

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

void Point::normalize(double newLength) {
    if (const double oldLength = length(); oldLength > 0)
        *this = *this * (newLength / oldLength);
}

void Point::offset(double dx, double dy) {
    *this += {dx, dy};
}
