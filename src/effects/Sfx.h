#pragma once

#include "util/Enumerations.h"

// The sound effects. Saves hold their indexes, so their order must never change.
enum class Sfx {
    room_move,
    room_rotate,
    room_type_select,
    room_place,
    room_place_cancel,
    room_place_invalid,
    room_sell,
    room_build_cancel,
    room_build_complete,
    room_select,
    room_prioritize,
    minion_fire,
    minion_die,
    minion_task_toggle,
    minion_task_assign,
    minion_task_cancel,
    minion_spawn,
    minion_resource_pickup,
    minion_resource_drop,
    minion_pickup_weapon,
    minion_boost,
    minion_research,
    flyer_die,
    flyer_fire,
    flyer_spawn,
    flyer_warning,
    flyer_ambience,
    scout_ping,
    monolith_unlock,
    monolith_discover,
    flyer_wave_complete,
    logo_sound,
    ending,
    mission_complete,
    instabuilder_spawn,
    instabuilder_die,
    menu_select,
    menu_error,
    menu_hover,
};

template <>
inline constexpr std::size_t COUNT<Sfx> = indexOf(Sfx::menu_hover) + 1;

// The name is the effect's key in the sounds text, and the name of its clip.
std::string_view getTag(Sfx sfx);
