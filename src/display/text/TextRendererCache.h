#pragma once

#include "platform/Graphics.h"

#include <memory>

// A pool of the platform's text objects, which are costly to make. An object is on loan for as long as its
// borrower holds the pointer. After that it is an orphan: the newest one is lent next, and a few are kept.
class TextRendererCache {
public:
    static std::shared_ptr<TextObject> GetTextObject();
    static void shutdown();
};
