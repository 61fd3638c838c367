#pragma once

#include <cstddef>
#include <span>
#include <vector>

// An array of zeros whose length is fixed when it is made.
template <class Element>
class Vector {
public:
    explicit Vector(std::size_t length) : _elements(length) {}

    std::size_t length() const { return _elements.size(); }
    Element& operator[](std::size_t index) { return _elements[index]; }
    const Element& operator[](std::size_t index) const { return _elements[index]; }
    std::span<const Element> elements() const { return _elements; }

private:
    std::vector<Element> _elements;
};
