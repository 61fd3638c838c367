#pragma once

class Sprite;

// Has every widget below a sprite lay itself out, parents before their children.
struct IterateResize {
    static void iterate(const Sprite& node);
};
