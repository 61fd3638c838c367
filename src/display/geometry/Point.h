#pragma once

// A position or a vector in the plane.
struct Point {
    double x = 0;
    double y = 0;

    static double distance(Point from, Point to);
    static Point polar(double length, double radians);

    // Mind the order: 1 gives the first point and 0 the second.
    static Point interpolate(Point first, Point second, double share);

    double length() const;

    // Scales to the given length. The origin has no direction, and stays where it is.
    void normalize(double newLength);
    void offset(double dx, double dy);

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    Point& operator+=(Point other) { return *this = *this + other; }
    Point& operator-=(Point other) { return *this = *this - other; }
};
