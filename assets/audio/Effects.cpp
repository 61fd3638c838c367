// What succeeds rises, what is undone falls, and what is refused stays low and dull. Playing a clip
// again cuts it off, so those that come thick and fast are over before they can be asked for again.

#include "Clips.h"
#include "Orchestra.h"
#include "synth/Notation.h"

using namespace synth;

namespace {

// The drop in pitch that makes a thud land.
constexpr Glide IMPACT{.from = 7, .time = 0.04};

// Rooms

void roomMove(Take& take) {
    take.play(WOOD, "A5", {.hold = 0.06});
    take.play(PEBBLE, "A4", {.gain = -4});
}

void roomRotate(Take& take) {
    take.play(WOOD, "E5 A5", {.step = 0.05, .hold = 0.12, .swell = 2, .spread = 0.25});
    take.blow({.envelope = {0.04, 0.09}, .from = 900, .to = 2600, .gain = -17});
}

void roomTypeSelect(Take& take) {
    take.play(WOOD, "D5");
    take.play(PLUCK, "A5", {.at = 0.035, .hold = 0.08, .gain = -5});
}

void roomSelect(Take& take) {
    take.play(WOOD, "B4", {.glide = {.from = -2, .time = 0.04}});
    take.play(PEBBLE, "F#5", {.gain = -6});
}

void roomPlace(Take& take) {
    // The thud finishes its fall at 0.04 s, while the plucks enter at 0.02, 0.065 and 0.11, so the
    // rising notes seem to spring out of the blow rather than follow it.
    take.play(THUD, "D3", {.glide = IMPACT});
    take.play(PLUCK, "D4 A4 D5", {.at = 0.02, .step = 0.045, .hold = 0.25, .gain = -5, .swell = 1});
    take.blow({.envelope = {0.003, 0.06}, .from = 1800, .to = 700, .gain = -14});
}

void roomPlaceCancel(Take& take) {
    take.play(WOOD, "A4", {.hold = 0.1});
    take.play(WOOD, "E4", {.at = 0.08, .gain = -1, .glide = {.from = 2}});
    take.blow({.envelope = {0.03, 0.18}, .from = 1800, .to = 500, .gain = -19});
}

void roomPlaceInvalid(Take& take) {
    for (const double at : {0.0, 0.13}) {
        // F#3 rubs against G3 by a semitone, and G3 against C#4 by a tritone. The hold of 0.08 is
        // shorter than the 0.13 between the strokes, so the first is let go before the second
        // lands.
        take.play(THUD, "F#3 G3 C#4", {.at = at, .hold = 0.08, .glide = {.from = 1, .time = 0.05}});
    }
}

void roomSell(Take& take) {
    take.play(PLUCK, "D5 A4 F#4 D4", {.step = 0.065, .hold = 0.14, .spread = -0.3});
    // The four plucks start at 0, 0.065, 0.13 and 0.195, so 0.26 is where a fifth would fall: the
    // thud lands on the beat. Change the step and this time has to move with it.
    take.play(THUD, "A2", {.at = 0.26, .gain = -1, .glide = IMPACT});
    take.blow({.envelope = {0.05, 0.5}, .from = 2600, .to = 300, .gain = -13});
}

void roomBuildCancel(Take& take) {
    take.play(WOOD, "E5 B4 E4", {.step = 0.07, .glide = {.from = 1, .time = 0.05}});
    take.blow({.envelope = {0.03, 0.3}, .from = 2200, .to = 450, .gain = -17});
}

void roomBuildComplete(Take& take) {
    take.play(PLUCK, "D4", {.gain = -3});
    take.play(GLASS, "A4 D5 F#5 A5", {.step = 0.075, .swell = 0.5, .spread = 0.2});
}

void roomPrioritize(Take& take) {
    take.play(PLUCK, "B4 E5 B5", {.step = 0.055, .hold = 0.07, .swell = 1.5, .echo = 0.25});
}

// The crew

void minionFire(Take& take) {
    // Only the attack differs from BEAM's own, 0.004 in place of 0.012; the release stays at 0.12.
    // The pitch drops onto A5 from above.
    take.play(paced(BEAM, {0.004, 0.12}), "A5", {.hold = 0.015, .glide = {.from = 10, .time = 0.06}});
    take.blow({.envelope = {0.002, 0.035}, .from = 3600, .to = 1800, .gain = -18});
}

void minionDie(Take& take) {
    take.play(THUD, "B2", {.gain = -2, .glide = IMPACT});
    take.play(GLASS, "F#5 D5", {.step = 0.13, .hold = 0.1, .gain = -2});
    // This enters where a third glass note would, at twice the step of 0.13. Its glide takes 0.9,
    // longer than attack, hold and release together (0.72), so the pitch is still sinking as the
    // sound fades.
    take.play(paced(BEAM, {0.02, 0.6}), "B4",
              {.at = 0.26, .hold = 0.1, .gain = -5, .glide = {.to = -5, .time = 0.9}});
    take.blow({.envelope = {0.005, 0.35}, .from = 1500, .to = 400, .gain = -14});
}

void minionTaskToggle(Take& take) {
    take.play(PEBBLE, "E5 E6", {.swell = -10});
    take.play(WOOD, "E5", {.hold = 0.05, .gain = -3});
}

void minionTaskAssign(Take& take, double frequency) {
    // Both instruments take the frequency that addVariants passes in, so the variants differ in
    // pitch alone. The pluck enters at 0.02, before the wood has finished its slide up at 0.035.
    take.play(WOOD, frequency, {.gain = -3, .glide = {.from = -5, .time = 0.035}});
    take.play(PLUCK, frequency, {.at = 0.02, .hold = 0.3});
}

void minionTaskCancel(Take& take) {
    take.play(THUD, "E4 B3", {.step = 0.075, .hold = 0.09, .swell = -1, .glide = {.from = 1, .time = 0.05}});
}

void minionSpawn(Take& take) {
    take.play(BEAM, "D5", {.hold = 0.12, .gain = -5, .glide = {.from = -12, .time = 0.16}});
    // The beam needs 0.16 to climb its octave to D5, and the glass enters at 0.15, just as it
    // arrives.
    take.play(GLASS, "F#5 B5 D6", {.at = 0.15, .step = 0.08, .swell = -1});
}

void minionResourcePickup(Take& take) {
    take.play(PEBBLE, "A5", {.glide = {.from = -5, .time = 0.025}});
}

void minionResourceDrop(Take& take) {
    // The mirror of the pickup: this slides down to its note where that one slides up.
    take.play(PEBBLE, "D5", {.glide = {.from = 4, .time = 0.02}});
    take.play(PEBBLE, "D4", {.gain = -7});
}

void minionPickupWeapon(Take& take) {
    take.blow({.envelope = {0.002, 0.025}, .from = 1700, .resonance = 4, .gain = -5});
    take.blow({.at = 0.07, .envelope = {0.002, 0.03}, .from = 2600, .resonance = 4, .gain = -5});
    take.play(PLUCK, "E4 B4", {.step = 0.07, .hold = 0.04});
    take.play(BEAM, "E5", {.at = 0.08, .hold = 0.1, .gain = -10, .glide = {.from = -5, .time = 0.12}});
}

void minionBoost(Take& take) {
    take.blow({.envelope = {0.07, 0.2}, .from = 500, .to = 3000, .resonance = 3, .gain = -3});
    take.play(paced(BEAM, {0.05, 0.18}), "B4",
              {.hold = 0.06, .gain = -3, .glide = {.from = -12, .time = 0.18}});
}

void minionResearch(Take& take, double frequency) {
    take.play(paced(BEAM, {0.06, 0.7}), frequency, {.hold = 0.08, .glide = {.from = -0.5}, .echo = 0.2});
    // Doubling a frequency raises it by an octave, so the glass shimmers above the beam whichever
    // note is asked for.
    take.play(GLASS, 2 * frequency, {.at = 0.02, .hold = 0.3, .gain = -11});
}

void instabuilderSpawn(Take& take) {
    take.play(WOOD, "D5 E5 A5 B5 E6", {.step = 0.035, .spread = 0.3, .echo = 0.3});
    take.blow({.envelope = {0.12, 0.2}, .from = 1500, .to = 5000, .resonance = 3, .gain = -17});
}

void instabuilderDie(Take& take) {
    // The notes of the spawn run backwards, without the lower E5, and the spread changes sign as
    // well.
    take.play(WOOD, "E6 B5 A5 D5", {.step = 0.04, .gain = -5, .swell = 1.5, .spread = -0.3});
    take.blow({.envelope = {0.02, 0.3}, .from = 4000, .to = 900, .gain = -16});
}

// The enemy

void flyerDie(Take& take, double frequency) {
    // Everything scales with the frequency, so a variant keeps its shape at another pitch. At 220
    // the thud gets 110, the reed 220 and the glass 440, while the noise sweeps from 1540 down to
    // 220.
    take.play(THUD, frequency / 2, {.glide = {.from = 12, .time = 0.06}});
    take.play(REED, frequency, {.hold = 0.05, .gain = -6, .glide = {.to = -12, .time = 0.3}});
    take.play(GLASS, 2 * frequency, {.at = 0.03, .hold = 0.35, .gain = -5});
    take.blow({.envelope = {0.004, 0.4}, .from = 7 * frequency, .to = frequency, .resonance = 1, .gain = -7});
}

void flyerFire(Take& take) {
    take.play(paced(REED, {0.005, 0.13}), "C#4", {.hold = 0.04, .glide = {.from = 9, .time = 0.09}});
    take.blow({.envelope = {0.003, 0.07}, .from = 1500, .to = 700, .gain = -15});
}

void flyerSpawn(Take& take) {
    take.blow({.envelope = {0.08, 0.16}, .from = 2800, .to = 400, .resonance = 3, .gain = -4});
    take.play(paced(REED, {0.06, 0.17}), "G3 C#4",
              {.hold = 0.1, .gain = -3, .glide = {.from = 7, .time = 0.15}});
    // The thud waits for 0.08, the attack of the noise, and so strikes when the rush is at its
    // fullest.
    take.play(THUD, "B2", {.at = 0.08, .hold = 0.2, .glide = IMPACT});
}

// Two swells, in time with the two flashes of the warning colour.
void flyerWarning(Take& take) {
    // REED's own attack of 0.015 would start with a jolt. Here it swells for 0.45, the same time
    // as the glide below, so it reaches its pitch and its full strength together. The release is
    // still running when the second swell begins at 1.0.
    const Instrument siren = paced(REED, {0.45, 0.6});
    for (const double at : {0.0, 1.0}) {
        take.play(THUD, "B2", {.at = at, .gain = 1, .glide = IMPACT});
        take.play(siren, "B3 G4 C#5",
                  {.at = at, .hold = 0.5, .gain = -5, .glide = {.from = -1, .time = 0.45}, .spread = 0.4});
    }
}

// The warning's tritone, resolved at last.
void flyerWaveComplete(Take& take) {
    // The last pluck starts at 0.06 and is held for 0.25, until 0.31, so the tension is let go
    // just before the answer at 0.32. There G4 gives way to F#4, and C#5 to D5, each a semitone
    // away.
    take.play(PLUCK, "A3 G4 C#5", {.step = 0.03, .hold = 0.25, .gain = -4});
    take.play(FELT, "D3 A3 F#4", {.at = 0.32, .hold = 0.9, .gain = -6});
    take.play(GLASS, "D5 F#5 A5 D6", {.at = 0.32, .step = 0.11, .spread = 0.4, .echo = 0.25});
}

void scoutPing(Take& take) {
    take.play(GLASS, "B5", {.hold = 0.15, .glide = {.from = 1, .time = 0.03}, .echo = 0.35});
    take.play(REED, "C#5", {.hold = 0.03, .gain = -14});
}

// Monoliths

void monolithDiscover(Take& take) {
    take.play(BOWL, "E3 B3 F#4", {.step = 0.22, .hold = 1, .spread = 0.3});
    // HALO takes 4 s to swell by itself and would hardly be heard within a hold of 0.9, hence the
    // quicker pace.
    take.play(paced(HALO, {0.9, 1.8}), "B5 E6", {.at = 0.3, .hold = 0.9, .gain = -15});
}

void monolithUnlock(Take& take) {
    take.play(BOWL, "D3 A3", {.hold = 1.2, .gain = -1});
    take.play(CHIME, "D5 E5 F#5 A5 B5 D6",
              {.at = 0.1, .step = 0.09, .hold = 0.4, .gain = -6, .spread = 0.6, .echo = 0.3});
    take.play(paced(STRINGS, {0.6, 2.2}), "F#4 A4 E5", {.hold = 0.9, .gain = -8});
}

// Menus

void menuSelect(Take& take) {
    take.play(WOOD, "D5", {.gain = -2});
    take.play(GLASS, "A5", {.at = 0.06, .hold = 0.15, .gain = -2});
}

void menuError(Take& take) {
    // Pluck and thud share a step of 0.12, so they move as a pair: C#4 over G3, a tritone, then G3
    // over F#3, a semitone.
    take.play(PLUCK, "C#4 G3", {.step = 0.12, .hold = 0.06});
    take.play(THUD, "G3 F#3", {.step = 0.12, .hold = 0.15, .gain = -3});
}

void menuHover(Take& take) {
    // The attack is four times as long as WOOD's own, which takes the edge off a sound that may
    // come often.
    take.play(paced(WOOD, {0.008, 0.06}), "F#5", {.hold = 0.03});
}

// Adds one variant for each of the notes, numbered from 1.
void addVariants(std::vector<Effect>& effects, const std::string& name, std::string_view notes, Space space,
                 void (*perform)(Take&, double), double trim = 0) {
    int number = 0;
    for (const double frequency : pitches(notes)) {
        effects.push_back(
            {name + std::to_string(++number), space, [=](Take& take) { perform(take, frequency); }, trim});
    }
}

} // namespace

std::vector<Effect> effects() {
    // An entry without a fourth value keeps a trim of 0. Each name becomes a file name when
    // recorded, so two alike would overwrite each other.
    std::vector<Effect> all = {
        {"room_move", CLOSE, roomMove},
        {"room_rotate", CABIN, roomRotate},
        {"room_type_select", CABIN, roomTypeSelect},
        {"room_select", CABIN, roomSelect},
        {"room_place", CABIN, roomPlace},
        {"room_place_cancel", CABIN, roomPlaceCancel},
        {"room_place_invalid", CLOSE, roomPlaceInvalid},
        {"room_sell", CABIN, roomSell},
        {"room_build_cancel", CABIN, roomBuildCancel},
        {"room_build_complete", HALL, roomBuildComplete},
        {"room_prioritize", CABIN, roomPrioritize},
        {"minion_fire", CLOSE, minionFire},
        {"minion_die", HALL, minionDie},
        {"minion_task_toggle", CLOSE, minionTaskToggle},
        {"minion_task_cancel", CABIN, minionTaskCancel, -9},
        {"minion_spawn", HALL, minionSpawn},
        {"minion_resource_pickup", CLOSE, minionResourcePickup, -14},
        {"minion_resource_drop", CLOSE, minionResourceDrop, -14},
        {"minion_pickup_weapon", CABIN, minionPickupWeapon},
        {"minion_boost", CABIN, minionBoost},
        {"instabuilder_spawn", CABIN, instabuilderSpawn},
        {"instabuilder_die", CABIN, instabuilderDie, -8},
        {"flyer_fire", CLOSE, flyerFire},
        {"flyer_spawn", CABIN, flyerSpawn},
        {"flyer_warning", HALL, flyerWarning},
        {"flyer_wave_complete", HALL, flyerWaveComplete},
        {"scout_ping", HALL, scoutPing},
        {"monolith_discover", VOID, monolithDiscover},
        {"monolith_unlock", VOID, monolithUnlock},
        {"menu_select", CABIN, menuSelect, -5},
        {"menu_error", CABIN, menuError},
        {"menu_hover", CLOSE, menuHover, -9},
    };
    // The order of the notes fixes the numbering: D4 becomes minion_task_assign1 and B5
    // minion_task_assign10. Inserting a note shifts the number of those after it. These lists
    // leave out C# and G, so that any variant sits well on the music.
    addVariants(all, "minion_task_assign", "D4 E4 F#4 A4 B4 D5 E5 F#5 A5 B5", CABIN, minionTaskAssign);
    addVariants(all, "minion_research", "A4 B4 D5 E5 F#5 A5 B5", HALL, minionResearch);
    addVariants(all, "flyer_die", "E3 F#3 A3 B3 D4 E4 F#4 A4 B4 D5 E5 F#5", HALL, flyerDie, -6);
    return all;
}

// A swarm: low reeds that take over from one another, and gusts that pass between them.
Loop enemyAmbience() {
    const auto perform = [](Take& take) {
        constexpr double TURN = 3;
        // A chord swells for one turn while the one before it dies away, and the release of a turn
        // and a half keeps the drone from thinning out at the change.
        Instrument drone = paced(REED, {TURN, 1.5 * TURN});
        drone.tremolo = {.rate = 6, .depth = 0.3};

        double at = 0;
        for (const std::string_view chord : {"B2 F#3 C#4", "B2 G3 C#4", "B2 F#3 D4", "B2 G3 C#4"}) {
            take.play(drone, chord, {.at = at, .hold = TURN, .swell = -2, .spread = 0.4});
            // Attack and release last a turn each, so a gust peaks just as the next chord begins.
            take.blow(
                {.at = at, .envelope = {TURN, TURN}, .from = 500, .to = 1600, .resonance = 6, .gain = -13});
            at += TURN;
        }
        // Four turns of 3 s make a round of 12. The last chord rings on beyond that, and this
        // overhang is folded back over the start when the loop is recorded, so the length must not
        // include it.
        return at;
    };
    return {"flyer_ambience", HALL, perform, -17};
}
