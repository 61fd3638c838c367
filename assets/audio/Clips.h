#pragma once

#include "synth/Take.h"

#include <functional>
#include <string>
#include <vector>

// A sound that is played once. All are recorded equally loud, and the game does the mixing; only
// those that it plays at or near full volume are taken down beforehand, by their `trim` in decibels.
struct Effect {
    std::string name;
    synth::Space space;
    std::function<void(synth::Take&)> perform;
    double trim = 0;
};

// A sound that goes round. Its `perform` returns the length of one round, in seconds.
struct Loop {
    std::string name;
    synth::Space space;
    std::function<double(synth::Take&)> perform;
    double loudness; // on average, in LUFS
};

// The short sounds of the station, its crew, its enemies and the menus.
std::vector<Effect> effects();

// The long sounds that go with an animation.
std::vector<Effect> scenes();

Loop enemyAmbience();

// One piece for each game mode.
std::vector<Loop> music();
