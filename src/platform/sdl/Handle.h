#pragma once

#include <memory>

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

// Owns what a C library handed out, and gives it back through `release`.
template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;
