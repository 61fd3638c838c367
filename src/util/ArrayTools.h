#pragma once

#include "platform/Platform.h"
#include "platform/Random.h"

struct ArrayTools {
    // In place, with the shared random source.
    template <class List>
    static void shuffle(List& list) {
        platform().random().shuffle(list);
    }
};
