/*
 * Gathers the atlas names of the world's pictures as compile-time keys. TextureManager looks them
 * up in its table of frame sizes and anchors, and ItemRenderer passes many of them on when it
 * draws. A value has to equal the picture's file name in the atlas without the ending, because the
 * match is by text: a misspelt one still compiles, but the picture then gets the default cut and
 * anchor instead of its own row.
 */
#pragma once

#include <string_view>

// The atlas frames that stand in the world, which are drawn by an anchor and may be strips.
struct Texture {
    static constexpr std::string_view ENEMY_SCOUT = "enemy-scout";
    static constexpr std::string_view ENEMY_SCOUT_SHADOW = "enemy-scout-shadow";
    static constexpr std::string_view ENEMY_PYRAMID = "enemy-pyramid";
    static constexpr std::string_view ENEMY_PYRAMID_SHADOW = "enemy-pyramid-shadow";
    static constexpr std::string_view ENEMY_EXPLOSION = "enemy-explosion";
    static constexpr std::string_view ENEMY_OFFSCREEN = "enemy-offscreen";
    static constexpr std::string_view ENEMY_TRAILS = "enemy-trails";
    static constexpr std::string_view EXPLOSION = "explosion-tiny";
    static constexpr std::string_view MINION_EXPLOSION = "minion-explosion";
    static constexpr std::string_view MINIONS = "minions";
    static constexpr std::string_view INSTABUILDER = "instabuilder";
    static constexpr std::string_view RADIO_PING = "radio-ping";
    static constexpr std::string_view RESOURCE_MATERIAL = "resource-material";
    static constexpr std::string_view RESOURCE_ENERGY = "resource-energy";
    static constexpr std::string_view RESOURCE_FOOD = "resource-food";
    static constexpr std::string_view RESOURCE_RAWFOOD = "resource-rawfood";
    // One strip holds several small pictures. ItemRenderer picks between them by frame number,
    // with the weapon at frame 0.
    static constexpr std::string_view RESOURCE_VARIOUS = "resource-various";
    static constexpr std::string_view MONOLITH = "monolith";
    static constexpr std::string_view MONOLITH_FADE = "monolith-fade";
    static constexpr std::string_view SPAWN_MATERIAL = "spawn-material";
    static constexpr std::string_view SPAWN_ENERGY = "spawn-energy";
    static constexpr std::string_view SPAWN_FOOD = "spawn-food";
    static constexpr std::string_view SPAWN_RAWFOOD = "spawn-rawfood";
    static constexpr std::string_view SPAWN_MINION = "spawn-minion";
};
