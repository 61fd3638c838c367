/*
 * Holds the pointer behind platform(), set by the constructor and cleared by the destructor.
 */
#include "platform/Platform.h"

#include <cassert>

namespace {
Platform* current = nullptr;
}

Platform::Platform() {
    assert(!current);
    current = this;
}

Platform::~Platform() {
    current = nullptr;
}

Platform& platform() {
    assert(current);
    return *current;
}
