#pragma once

#include "platform/sdl/Handle.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <unordered_map>

// The game's font. It measures in ems, from the outlines, so that no measure depends on the size or
// the screen. It needs no window. Texts are UTF-8.
class Typeface {
public:
    // White, with the letters in its alpha channel. The baseline counts rows from the top.
    struct Image {
        Handle<SDL_Surface, SDL_FreeSurface> surface;
        int baseline = 0;
    };

    // Throws std::runtime_error when the file cannot be read.
    explicit Typeface(const std::filesystem::path& file);

    float lowerCaseHeight() const { return _lowerCaseHeight; }
    float width(std::string_view word);

    // There is no surface when there is nothing to show.
    Image rasterise(std::string_view word, float pixelsPerEm);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    // How far the pen moves from a letter to the next one, which is empty at the end of a word.
    float advance(std::string_view letter, std::string_view next);

    Library _library;
    Handle<TTF_Font, TTF_CloseFont> _ruler;
    Handle<TTF_Font, TTF_CloseFont> _brush;
    float _brushSize = 0;
    float _lowerCaseHeight = 0;
    std::unordered_map<std::uint64_t, float> _advances;
};
