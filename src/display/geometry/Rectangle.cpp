/*
 * Edge arithmetic on rectangles that store a corner and a size. Right and bottom are sums, so
 * moving the left or top edge has to correct the size too. Combining two rectangles compares their
 * four edges first and then turns the result back into a corner and a size.
 */
#include "display/geometry/Rectangle.h"

#include "platform/Strings.h"

#include <algorithm>

namespace {

Rectangle fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

} // namespace

void Rectangle::setLeft(double value) {
    // The size must change first, as it needs the old x: moving the left edge from 10 to 4 adds 6
    // to the width.
    width -= value - x;
    x = value;
}

void Rectangle::setTop(double value) {
    height -= value - y;
    y = value;
}

void Rectangle::setTopLeft(Point corner) {
    x = corner.x;
    y = corner.y;
}

void Rectangle::setSize(Point newSize) {
    width = newSize.x;
    height = newSize.y;
}

bool Rectangle::contains(double pointX, double pointY) const {
    return pointX >= x && pointY >= y && pointX < right() && pointY < bottom();
}

bool Rectangle::containsRect(const Rectangle& other) const {
    if (other.isEmpty())
        return other.x > x && other.y > y && other.right() < right() && other.bottom() < bottom();
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const Rectangle overlap = fromEdges(std::max(x, other.x), std::max(y, other.y),
                                        std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    // Rectangles that merely touch give a size of 0 here and separate ones a negative size, and
    // both become all zeros.
    return overlap.isEmpty() ? Rectangle() : overlap;
}

Rectangle Rectangle::unionWith(const Rectangle& other) const {
    // An empty rectangle still counts by its position, so a union with a default one stretches to
    // the origin.
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

void Rectangle::extendBounds(const Rectangle& other) {
    if (other.x < x)
        setLeft(other.x);
    if (other.y < y)
        setTop(other.y);
    if (other.right() > right())
        setRight(other.right());
    if (other.bottom() > bottom())
        setBottom(other.bottom());
}

void Rectangle::inflate(double dx, double dy) {
    *this = {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
}

std::string Rectangle::toString() const {
    return concat("(x=", x, ", y=", y, ", width=", width, ", height=", height, ")");
}
