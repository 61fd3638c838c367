#pragma once

#include <optional>
#include <string>

// Services that the game addresses but that have no work to do on the machines it runs on.

struct URLRequest {
    std::string url;
};

// Assets go by their paths.
struct Assets {
    static std::string getBitmapData(std::string path) { return path; }
    static std::string getFont(std::string path) { return path; }
};

// Only the back key and the operating system end the program.
struct System {
    static void exit(int /*code*/) {}
};

enum class MultitouchInputMode { TOUCH_POINT };

// Touches always arrive one by one, never as ready-made gestures.
struct Multitouch {
    static constexpr bool supportsTouchEvents = true;
    static inline std::optional<MultitouchInputMode> inputMode;
};
