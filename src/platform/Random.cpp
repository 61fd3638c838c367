/*
 * Every draw here advances the platform's one shared generator, so adding a call shifts all later
 * numbers.
 */
#include "platform/Random.h"

#include "platform/Platform.h"

double randomUnit() {
    return platform().random().next();
}

std::size_t randomIndex(std::size_t count) {
    return platform().random().index(count);
}

double randomAround(double middle, double spread) {
    return middle + spread * (2 * randomUnit() - 1);
}
