#include "platform/Random.h"

#include "platform/Platform.h"

double randomUnit() {
    return platform().random().next();
}

std::size_t randomIndex(std::size_t count) {
    return static_cast<std::size_t>(randomUnit() * static_cast<double>(count));
}
