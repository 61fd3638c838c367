#pragma once

#include "display/geometry/Point.h"

#include <string>

// An axis-aligned rectangle. Its left and top edges are inside it, its right and bottom edges are not.
// Nothing keeps the size positive.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double right() const { return x + width; }
    double top() const { return y; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Moving an edge leaves the opposite one where it is. Only setTopLeft moves the whole rectangle.
    void setLeft(double value);
    void setRight(double value) { width = value - x; }
    void setTop(double value);
    void setBottom(double value) { height = value - y; }
    void setTopLeft(Point corner);
    void setBottomRight(Point corner) { setSize(corner - topLeft()); }
    void setSize(Point newSize);
    void setEmpty() { *this = {}; }

    bool contains(double pointX, double pointY) const;
    bool containsPoint(Point point) const { return contains(point.x, point.y); }

    // An empty rectangle has to lie strictly inside.
    bool containsRect(const Rectangle& other) const;
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    // All zeros when the two do not overlap.
    Rectangle intersection(const Rectangle& other) const;
    Rectangle unionWith(const Rectangle& other) const;

    // Grows this rectangle over the other one, edge by edge: first the left and top, then the right and
    // bottom.
    void extendBounds(const Rectangle& other);
    void inflate(double dx, double dy);
    void inflatePoint(Point amount) { inflate(amount.x, amount.y); }
    void offset(double dx, double dy) { setTopLeft({x + dx, y + dy}); }
    void offsetPoint(Point amount) { offset(amount.x, amount.y); }

    std::string toString() const;
    bool operator==(const Rectangle&) const = default;
};
