/*
 * Rasterises a typeset text into one texture in two passes. The first makes an image of each word
 * and finds the rectangle that holds them all; the second presses the images into a clear page of
 * that size, which is then uploaded. `generate` only marks the texture as out of date, and the
 * work waits for `bind`, which knows the scale.
 */
#include "platform/sdl/gl/GlText.h"

#include "platform/sdl/Typeface.h"
#include "platform/sdl/gl/Texel.h"

#include <glm/common.hpp>

#include <utility>

namespace {

// Clear pixels around the letters, which keep their edges smooth when the text is turned.
constexpr int MARGIN = 1;

// A word's image and where it goes.
struct Stamp {
    Handle<SDL_Surface, SDL_FreeSurface> surface;
    glm::ivec2 corner;
    glm::uvec3 color;

    glm::ivec2 extent() const { return {surface->w, surface->h}; }

    void press(std::span<Texel> page, glm::ivec2 pageCorner, int pageWidth) const {
        const glm::ivec2 start = corner - pageCorner;
        for (int y = 0; y < surface->h; ++y) {
            // Rows are found by the pitch, since a surface may pad them beyond its width.
            const auto* ink =
                static_cast<const Uint32*>(surface->pixels) + y * (surface->pitch / sizeof(Uint32));
            const std::span row = page.subspan((start.y + y) * pageWidth + start.x, surface->w);
            for (Texel& texel : row) {
                // Where images overlap, the stronger coverage wins, so the clear edge of one word
                // cannot wipe out the ink of another.
                if (const Uint32 coverage = *ink++ >> surface->format->Ashift; coverage > texel.a)
                    texel = premultiplied({color, coverage});
            }
        }
    }
};

} // namespace

GlText::GlText(Typeface& typeface) : TypesetText(typeface) {
    glBindTexture(GL_TEXTURE_2D, _texture.name());
    // The texture has a single level, and GL's default filter, which expects mipmaps, would leave
    // it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlText::generate(std::string_view text, int fontSize, const glm::vec4& color) {
    TypesetText::generate(text, fontSize, color);
    _pixelsPerUnit = 0;
}

void GlText::bind(float pixelsPerUnit) {
    glBindTexture(GL_TEXTURE_2D, _texture.name());
    // The new scale is stored before `rasterise` runs, as that reads it from the member.
    if (std::exchange(_pixelsPerUnit, pixelsPerUnit) != pixelsPerUnit)
        rasterise();
}

void GlText::rasterise() {
    std::vector<Stamp> stamps;
    glm::ivec2 low(0);
    glm::ivec2 high(0);
    for (const Word& word : words()) {
        Typeface::Image image = typeface().rasterise(word.letters, size() * _pixelsPerUnit);
        if (!image.surface)
            continue;
        // The pen marks the baseline and the corner the image's top: a pen at 30.6 pixels rounds
        // to 31, and a baseline 24 pixels down the image puts the corner at 7.
        const glm::ivec2 corner =
            glm::ivec2(glm::round(word.pen * _pixelsPerUnit)) - glm::ivec2(0, image.baseline);
        stamps.push_back({std::move(image.surface), corner, glm::round(word.color * 255.0f)});
        low = glm::min(low, corner);
        high = glm::max(high, corner + stamps.back().extent());
    }
    _corner = low - MARGIN;
    _extent = high + MARGIN - _corner;

    std::vector page(static_cast<std::size_t>(_extent.x) * _extent.y, Texel(0));
    for (const Stamp& stamp : stamps)
        stamp.press(page, _corner, _extent.x);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _extent.x, _extent.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.data());
}
