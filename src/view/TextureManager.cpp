/*
 * Registers the frames of the atlas with the renderer, one call for each entry of the JSON
 * description. Position and size come from the description, while the cut into a strip and the
 * anchor come from the table here. The two are joined by name, and a name without a row gets
 * defaults. Malformed JSON or a missing key throws out of init.
 */
#include "view/TextureManager.h"

#include "display/renderers/RendererUniversal.h"
#include "util/Resources.h"
#include "view/Texture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::string_view EXTENSION = ".png";

struct Definition {
    std::string_view name;
    // A picture that has no row in the table keeps -1 by -1 here, and no offset.
    int frameW = -1;
    int frameH = -1;
    int offsetX = 0;
    int offsetY = 0;
    bool doubled = false;
};

// The offsets lead from the anchor to the frame's top left corner: the monolith's -46 at a height
// of 55 puts its anchor 9 above the bottom edge. The count has to grow with the rows, since too
// many do not compile and too few leave blank ones at the end.
constexpr std::array<Definition, 24> DEFINITIONS{{
    {Texture::ENEMY_SCOUT, 8, 9, -4, -5, false},
    {Texture::ENEMY_SCOUT_SHADOW, 8, 5, -4, -2, false},
    {Texture::ENEMY_PYRAMID, 31, 23, -15, -17, true},
    {Texture::ENEMY_PYRAMID_SHADOW, 30, 16, -15, -8, true},
    {Texture::ENEMY_EXPLOSION, 11, 55, -6, -28, false},
    {Texture::ENEMY_OFFSCREEN, 11, 11, -10, -6, false},
    {Texture::ENEMY_TRAILS, 21, 71, -10, -6, false},
    {Texture::EXPLOSION, 21, 11, -11, -6, false},
    {Texture::MINION_EXPLOSION, 11, 31, -6, -28, false},
    {Texture::MINIONS, 12, 11, -6, -6, false},
    {Texture::INSTABUILDER, 6, 12, -3, -11, false},
    {Texture::RADIO_PING, 28, 31, -14, -18, false},
    {Texture::RESOURCE_MATERIAL, 20, 22, -10, -14, true},
    {Texture::RESOURCE_ENERGY, 20, 28, -10, -20, true},
    {Texture::RESOURCE_FOOD, 20, 28, -10, -20, true},
    {Texture::RESOURCE_RAWFOOD, 20, 14, -10, -6, true},
    {Texture::RESOURCE_VARIOUS, 13, 15, -6, -12, true},
    {Texture::MONOLITH, 30, 55, -14, -46, true},
    {Texture::MONOLITH_FADE, 28, 102, -13, -127, false},
    {Texture::SPAWN_MATERIAL, 8, 8, -4, -4, true},
    {Texture::SPAWN_ENERGY, 8, 8, -4, -4, true},
    {Texture::SPAWN_FOOD, 8, 8, -4, -4, true},
    {Texture::SPAWN_RAWFOOD, 8, 8, -4, -4, true},
    {Texture::SPAWN_MINION, 8, 8, -4, -4, true},
}};

Definition definitionOf(std::string_view name) {
    const auto* found = std::ranges::find(DEFINITIONS, name, &Definition::name);
    return found == DEFINITIONS.end() ? Definition{name} : *found;
}

} // namespace

void TextureManager::init() {
    const nlohmann::json description = nlohmann::json::parse(Resources::tovimarnet);
    const nlohmann::json& sheet = description.at("meta").at("size");

    for (const nlohmann::json& frame : description.at("frames")) {
        std::string name = frame.at("filename");
        // Cut by length alone, without a look at the characters, so each file name has to carry
        // the ending.
        name.resize(name.size() - EXTENSION.size());

        const nlohmann::json& area = frame.at("frame");
        const Definition cut = definitionOf(name);
        const SpriteData data{area.at("x"), area.at("y"), area.at("w"), area.at("h"), cut.frameW,
                              cut.frameH,   cut.offsetX,  cut.offsetY,  cut.doubled};
        RendererUniversal::defineSprite(name, data, sheet.at("w"), sheet.at("h"));
    }
}
