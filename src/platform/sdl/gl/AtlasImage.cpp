/*
 * Decodes the sprite sheet and builds its smaller levels on the CPU. `load` turns the file into
 * premultiplied texels for level 0, then averages each further level from the one before it, so
 * the levels have to be filled in ascending order. Averaging comes after premultiplying, so clear
 * texels add no colour to their neighbours.
 */
#include "platform/sdl/gl/AtlasImage.h"

#include "platform/Strings.h"
#include "platform/sdl/Handle.h"

#include <SDL_image.h>

#include <span>
#include <stdexcept>

namespace {

using Level = AtlasImage::Level;

Level decode(const std::filesystem::path& file) {
    Handle<SDL_Surface, SDL_FreeSurface> surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw std::runtime_error(concat("The sprite atlas is missing or damaged: ", file.string()));

    const std::span straight(static_cast<const Texel*>(surface->pixels),
                             static_cast<std::size_t>(surface->w) * surface->h);
    Level level{{surface->w, surface->h}, {}};
    level.texels.reserve(straight.size());
    for (const Texel texel : straight)
        level.texels.push_back(premultiplied(texel));
    return level;
}

Level halved(const Level& fine) {
    Level coarse{fine.size / 2, {}};
    coarse.texels.reserve(fine.texels.size() / 4);
    const auto at = [&](int x, int y) { return glm::uvec4(fine.texels[y * fine.size.x + x]); };
    // An odd last row or column is left out. The added 2 rounds to the nearest: 10, 11, 11 and 11
    // sum to 43, and 45 / 4 gives 11 where 43 / 4 would give 10.
    for (int y = 0; y + 1 < fine.size.y; y += 2) {
        for (int x = 0; x + 1 < fine.size.x; x += 2)
            coarse.texels.emplace_back((at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1) + 2u) / 4u);
    }
    return coarse;
}

} // namespace

AtlasImage AtlasImage::load(const std::filesystem::path& file) {
    AtlasImage image;
    image.levels[0] = decode(file);
    for (std::size_t i = 1; i < image.levels.size(); ++i)
        image.levels[i] = halved(image.levels[i - 1]);
    return image;
}
