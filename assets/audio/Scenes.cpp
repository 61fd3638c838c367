// Each of these quotes the tune of the first piece of music, F# A E D, which is the game's motto.

#include "Clips.h"
#include "Orchestra.h"
#include "synth/Notation.h"

using namespace synth;

namespace {

void logo(Take& take) {
    take.play(BOWL, "D3", {.hold = 1.5, .gain = -4});
    take.play(paced(STRINGS, {0.9, 2.4}), "A3 E4 F#4", {.hold = 1.5, .gain = -11, .spread = 0.4});
    take.play(CHIME, "F#5 A5 E5",
              {.at = 0.25, .step = 0.28, .hold = 0.3, .gain = -3, .spread = 0.3, .echo = 0.2});
    take.play(CHIME, "D5 D6", {.at = 1.37, .hold = 1, .gain = -2, .swell = -12, .echo = 0.2});
}

// It starts as the check mark appears, and is answered when the list scrolls on to the next mission.
void missionComplete(Take& take) {
    constexpr double LIST_SCROLLS = 3;

    take.play(FELT, "D3 A3", {.hold = 2.5, .gain = -3});
    take.play(GLASS, "D4 A4 D5 F#5 A5 D6",
              {.step = 0.08, .gain = -4, .swell = 0.6, .spread = 0.5, .echo = 0.3});
    take.play(paced(STRINGS, {1.2, 3}), "A3 F#4 A4 E5", {.hold = 2.2, .gain = -11, .spread = 0.5});
    take.play(CHIME, "F#5 A5 E6", {.at = LIST_SCROLLS, .step = 0.25, .hold = 0.3, .gain = -9, .echo = 0.25});
    take.play(CHIME, "D6 D5", {.at = LIST_SCROLLS + 1, .hold = 0.8, .gain = -11, .echo = 0.25});
}

// The moments of the ending, in seconds.
constexpr double RING_FOLDS = 3;
constexpr double STARS_FASTEST = 8.7;
constexpr double MONOLITH_STANDS = 18;
constexpr double BEAM_RISES = 19;
constexpr double BEAM_STANDS = 20;
constexpr double BEAM_WIDENS = 21;
constexpr double ALL_WHITE = 22;
constexpr double WINDOW_OPENS = 26;
constexpr double WORDS_APPEAR = 32;
constexpr double WORDS_STAND = 35;

// The stars rush past while the ring folds, and the harmony climbs from B minor to the dominant.
void foldTheRing(Take& take) {
    struct Step {
        std::string_view bass;
        std::string_view chord;
        std::string_view sparks;
    };
    constexpr Step CLIMB[] = {
        {"E2", "G3 D4 F#4 B4", "B4 E5 F#5"},
        {"F#2", "A3 D4 F#4 A4", "A4 D5 F#5 A5"},
        {"G2", "B3 D4 F#4 B4", "B4 D5 F#5 A5 B5 F#5"},
        {"A2", "A3 D4 E4 D5", "A4 D5 E5 A5 D5 E5 A5 D6"},
        {"A2", "A3 E4 G4 C#5", "A4 C#5 E5 A5 C#5 E5 A5 C#6 E5 A5 C#6 E6"},
    };
    constexpr double STEP = (MONOLITH_STANDS - RING_FOLDS) / std::size(CLIMB);
    const Instrument strings = paced(STRINGS, {1, 1.6});
    const Instrument bass = paced(BASS, {0.6, 0.7});

    // The music has just been cut off, and this stroke covers the cut.
    take.play(BOWL, "B2 F#3", {.hold = RING_FOLDS, .gain = -7});
    take.play(strings, "F#3 D4 F#4 B4", {.hold = RING_FOLDS, .gain = -18, .spread = 0.5});
    take.blow({.envelope = {STARS_FASTEST, MONOLITH_STANDS - STARS_FASTEST + 2},
               .from = 250,
               .to = 3000,
               .gain = -13});

    double at = RING_FOLDS;
    double gain = -16;
    for (const auto& [root, chord, sparks] : CLIMB) {
        const double sparkStep = STEP / static_cast<double>(words(sparks).size());
        take.play(bass, root, {.at = at, .hold = STEP, .gain = gain - 1});
        take.play(strings, chord, {.at = at, .hold = STEP, .gain = gain, .spread = 0.5});
        take.play(GLASS, sparks, {.at = at, .step = sparkStep, .gain = gain + 6, .spread = 0.5, .echo = 0.3});
        at += STEP;
        gain += 1.2;
    }
}

// The monolith locks, and everything holds its breath on one note.
void raiseTheBeam(Take& take) {
    take.play(THUD, "A2", {.at = MONOLITH_STANDS, .gain = 1, .glide = {.from = 7, .time = 0.05}});
    take.play(BOWL, "A2 A3", {.at = MONOLITH_STANDS, .hold = 2, .gain = -6});
    take.play(paced(BEAM, {0.9, 0.3}), "A4 A5",
              {.at = BEAM_RISES,
               .hold = ALL_WHITE - BEAM_RISES,
               .gain = -7,
               .swell = -4,
               .glide = {.from = -24, .time = BEAM_STANDS - BEAM_RISES}});
    take.play(CHIME, "E6 A6", {.at = BEAM_STANDS, .hold = 0.5, .gain = -14, .spread = 0.5});
    take.blow(
        {.at = BEAM_WIDENS, .envelope = {ALL_WHITE - BEAM_WIDENS, 0.3}, .from = 400, .to = 5000, .gain = -7});
}

// D major at last. It leans to G as the window opens, and comes home with the words.
void openTheWindow(Take& take) {
    constexpr double WHITE = WINDOW_OPENS - ALL_WHITE;
    constexpr double OPENING = WORDS_APPEAR - WINDOW_OPENS;
    constexpr double WORDS = WORDS_STAND - WORDS_APPEAR;

    take.play(BOWL, "D2 D3 A3", {.at = ALL_WHITE, .gain = -8});
    take.play(CHIME, "D5 F#5 A5 D6 E6 A6",
              {.at = ALL_WHITE, .step = 0.07, .gain = -9, .swell = -1, .spread = 0.7, .echo = 0.4});
    take.play(paced(STRINGS, {0.12, 3}), "D3 A3 F#4 A4 D5 F#5",
              {.at = ALL_WHITE, .hold = WHITE - 0.5, .gain = -9, .spread = 0.6});
    take.blow({.at = ALL_WHITE, .envelope = {0.05, WHITE}, .from = 5000, .to = 2000, .gain = -20});

    take.play(BASS, "D2", {.at = ALL_WHITE, .hold = WORDS_STAND - ALL_WHITE, .gain = -17});
    take.play(STRINGS, "G3 B3 G4 B4 D5",
              {.at = WINDOW_OPENS - 0.5, .hold = OPENING, .gain = -14, .spread = 0.6});
    take.play(FLUTE, "B5 A5 G5",
              {.at = WINDOW_OPENS, .step = OPENING / 3, .hold = OPENING / 3, .gain = -9, .swell = -1});
    take.blow({.at = WINDOW_OPENS, .envelope = {OPENING - 1, 3}, .from = 2500, .to = 300, .gain = -21});

    take.play(STRINGS, "F#3 A3 D4 A4",
              {.at = WORDS_APPEAR - 0.5, .hold = WORDS + 0.5, .gain = -19, .spread = 0.5});
    take.play(FELT, "F#5 A5 E5", {.at = WORDS_APPEAR, .step = WORDS / 4, .hold = 1, .gain = -4});
    take.play(FELT, "D5 D4 D3", {.at = WORDS_STAND, .gain = -4, .swell = -4});
}

void ending(Take& take) {
    foldTheRing(take);
    raiseTheBeam(take);
    openTheWindow(take);
}

} // namespace

std::vector<Effect> scenes() {
    return {
        {"logo_sound", VOID, logo},
        {"mission_complete", VOID, missionComplete, -4},
        {"ending", VOID, ending, -2},
    };
}
