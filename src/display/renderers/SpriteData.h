#pragma once

// Where a named image lies in the atlas, in texels from the top-left corner, and how it is drawn.
struct SpriteData {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The drawn size of one cell of a strip, or -1 when the image is no strip.
    int frameW = 0;
    int frameH = 0;

    // From the anchor to the top-left corner.
    int offsetX = 0;
    int offsetY = 0;

    // The atlas holds the image at twice the size at which it is drawn.
    bool doubled = false;
};
