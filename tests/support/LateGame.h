#pragma once

class BuildManager;
class Station;

// A station as large and as busy as a long game ever makes one, in the middle of a battle.
struct LateGame {
    // Each is multiplied by the scale.
    static constexpr int ROOMS = 100;
    static constexpr int MINIONS = 40;
    static constexpr int WORMS = 30;

    // Grows a new station, on any map, into one with rooms of every type, some of them still building sites,
    // a claimed monolith, minions on every task and worms overhead.
    static Station& build(BuildManager& build, int scale = 1);

    // Gives every actor so much health that the battle goes on for days.
    static void prolongBattle(Station& station);
};
