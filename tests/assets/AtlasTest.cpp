/*
 * Checks the built assets against what the game uses. The first test looks up each listed frame in
 * the sprite data and searches its cells in the sheet's image for a pixel that is not fully
 * transparent. The second plays the start of the music in three game modes and compares the clips
 * that the audio was asked to load with the files in the asset folders.
 */
#include "display/renderers/RendererUniversal.h"
#include "effects/SoundManager.h"
#include "effects/SoundPlayer.h"
#include "support/Runtime.h"
#include "util/settings/Settings.h"
#include "view/Texture.h"
#include "view/TextureManager.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr int SHEET_SIZE = 512;

// The frames that are drawn whole, and the cells that the game can ask of each strip.
const std::pair<std::string_view, int> FRAMES[]{
    {"checkmark", 1},
    {"checkmark-white", 1},
    {"cross", 1},
    {"rotate", 1},
    {"priority", 1},
    {"home", 1},
    {"gametype-0", 1},
    {"gametype-1", 1},
    {"gametype-2", 1},
    {"room-price-icons", 1},
    {"menu-dither-fade", 1},
    {"menu-logo-tovi", 1},
    {"menu-logo-marnet", 1},
    {"tutorial-swipe-center", 1},
    {"tutorial-swipe-trail", 1},
    {"colorblind-barrack", 1},
    {"colorblind-garden", 1},
    {"colorblind-harvester", 1},
    {"colorblind-kitchen", 1},
    {"colorblind-reactor", 1},
    {"colorblind-weapon", 1},
    {Texture::ENEMY_SCOUT, 1},
    {Texture::ENEMY_SCOUT_SHADOW, 1},
    {Texture::ENEMY_PYRAMID, 1},
    {Texture::ENEMY_PYRAMID_SHADOW, 1},
    {Texture::ENEMY_EXPLOSION, 9},
    {Texture::ENEMY_OFFSCREEN, 4},
    {Texture::EXPLOSION, 6},
    {Texture::MINION_EXPLOSION, 8},
    {Texture::MINIONS, 10},
    {Texture::INSTABUILDER, 1},
    {Texture::RADIO_PING, 10},
    {Texture::RESOURCE_MATERIAL, 10},
    {Texture::RESOURCE_ENERGY, 10},
    {Texture::RESOURCE_FOOD, 10},
    {Texture::RESOURCE_RAWFOOD, 1},
    {Texture::RESOURCE_VARIOUS, 4},
    {Texture::MONOLITH, 1},
    {Texture::MONOLITH_FADE, 1},
    {Texture::SPAWN_MATERIAL, 16},
    {Texture::SPAWN_ENERGY, 16},
    {Texture::SPAWN_FOOD, 16},
    {Texture::SPAWN_RAWFOOD, 16},
    {Texture::SPAWN_MINION, 16},
};

// The area is in the sheet's units, which the image has several pixels to.
bool showsAnything(const SDL_Surface& image, const SDL_Rect& area) {
    // Whole pixels per unit: an image 1024 wide gives 2, so an area at x 10 with width 5 covers
    // pixels 20 to 29.
    const int scale = image.w / SHEET_SIZE;
    const auto* bytes = static_cast<const std::uint8_t*>(image.pixels);
    // Rows are pitch bytes apart, which may be more than four times the width. The fourth byte of
    // a pixel is its alpha, which holds only for the format that the caller asserts.
    for (int y = area.y * scale; y < (area.y + area.h) * scale; ++y)
        for (int x = area.x * scale; x < (area.x + area.w) * scale; ++x)
            if (bytes[y * image.pitch + 4 * x + 3] > 0)
                return true;
    return false;
}

TEST(Atlas, EveryFrameThatTheGameDrawsHasAPicture) {
    const Runtime runtime;
    TextureManager::init();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        IMG_Load(TOVIMARNET_ASSETS "/tovimarnet.png"), SDL_FreeSurface);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->format->format, SDL_PIXELFORMAT_RGBA32);

    for (const auto& [name, cells] : FRAMES) {
        const SpriteData& frame = RendererUniversal::spriteData(name);
        // A strip's cell is frameW wide, or twice that when doubled: ten cells of 16 doubled must
        // fill a frame 320 wide. A single cell takes the whole frame, so the width check below has
        // force only for strips.
        const int width = cells == 1 ? frame.width : frame.frameW * (frame.doubled ? 2 : 1);
        EXPECT_EQ(cells * width, frame.width) << name;

        for (int cell = 0; cell < cells; ++cell) {
            // A scout wears this one between its pings.
            const bool isBlank = name == Texture::RADIO_PING && cell == 0;
            // Compares in both directions: a cell that should show something must not be empty,
            // and the blank one must not show anything.
            EXPECT_EQ(showsAnything(*image, {frame.x + cell * width, frame.y, width, frame.height}), !isBlank)
                << name << " " << cell;
        }
    }
}

TEST(Clips, TheGameAsksForExactlyThoseThatAreBuilt) {
    constexpr int FRAMES_UNTIL_MUSIC = 121;

    // One runtime serves all the modes, so that its list of loaded clips gathers what each of them
    // asks for.
    Runtime runtime;
    for (const int mode : {Settings::MODE_NORMAL, Settings::MODE_PLUS, Settings::MODE_ZEN}) {
        // Set before the music starts, so that each start happens under its own mode.
        Settings::GAME_MODE = mode;
        SoundManager::startMusic();
        for (int frame = 0; frame < FRAMES_UNTIL_MUSIC; ++frame)
            SoundPlayer::update();
    }
    const std::vector<std::string>& asked = runtime.machine.audio().loaded;

    // The tests of the clips themselves see to it that none of these is silent.
    std::set<std::string> built;
    // The names are built as the folder and the file name without its extension, which is the form
    // the game asks in.
    for (const fs::path folder : {"sounds", "music"})
        for (const fs::directory_entry& file : fs::directory_iterator(TOVIMARNET_ASSETS / folder))
            built.insert(folder / file.path().stem());
    // As sets, repeated requests count once and order does not matter. A clip without a file
    // fails, and so does a file that no request names.
    EXPECT_EQ(std::set(asked.begin(), asked.end()), built);
}

} // namespace
