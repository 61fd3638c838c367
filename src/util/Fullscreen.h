#pragma once

// The window's size is the player's business, or the device's, so the option changes nothing.
struct Fullscreen {
    static void enable() {}
    static void disable() {}
};
