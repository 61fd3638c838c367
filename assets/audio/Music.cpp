// Three pieces in three modes of the one scale. Each grows out of near silence and sinks back into it,
// so that it can be started at any time without a jolt, and takes a breath as it comes round.

#include "Clips.h"
#include "Orchestra.h"
#include "synth/Score.h"

using namespace synth;

namespace {

// The pause between the end of the last bar and the start of the first, filled by what still rings.
constexpr double BREATH = 1.5;

// D major. A tune over a bass that walks down, an answer that climbs back, and the tune once more.
double normal(Take& take) {
    const Progression rocking = {
        "D2 A3 E4 F#4 A4", // D add 9
        "D2 B3 D4 G4 A4",  // G add 9 over D
        "D2 A3 E4 F#4 A4", // D add 9
        "D2 B3 D4 G4 B4",  // G over D
    };
    const Progression descent = {
        "D3 A3 E4 F#4 A4", // D add 9
        "C#3 A3 E4 A4 B4", // A add 9 over C#
        "B2 A3 D4 F#4 B4", // B minor 7
        "G2 B3 D4 F#4 A4", // G major 9
        "F#2 A3 D4 E4 A4", // D add 9 over F#
        "E2 G3 D4 F#4 B4", // E minor 9
        "G2 B3 D4 F#4 A4", // G major 9
        "A2 A3 D4 E4 A4",  // A suspended
    };
    const Progression ascent = {
        "B2 F#3 D4 F#4 A4", // B minor 7
        "F#2 A3 C#4 E4 A4", // F# minor 7
        "G2 B3 D4 F#4 A4",  // G major 9
        "D2 A3 D4 F#4 A4",  // D
        "E2 G3 D4 F#4 B4",  // E minor 9
        "F#2 A3 C#4 E4 A4", // F# minor 7
        "G2 B3 D4 F#4 B4",  // G major 7
        "A2 A3 C#4 E4 B4",  // A add 9
    };
    const Progression amen = {
        "D2 B3 D4 G4 A4",  // G add 9 over D
        "D2 A3 D4 F#4 A4", // D
    };

    Score score(take, 64, 8);
    const Bars opening = score.addSection(rocking);
    const Bars tune = score.addSection(descent);
    const Bars answer = score.addSection(ascent);
    const Bars reprise = score.addSection(descent);
    const Bars close = score.addSection(amen);

    const Player strings{.instrument = STRINGS, .gain = -14, .spread = 0.4};
    const Player bass{.instrument = BASS, .gain = -14.5};
    const Player halo{.instrument = HALO, .gain = -28, .octave = 2, .spread = 0.7};
    const Player piano{.instrument = FELT, .gain = -4, .pan = -0.1, .echo = 0.25};
    const Player leftHand{.instrument = FELT, .gain = -11, .pan = -0.25, .spread = 0.2};
    const Player flute{.instrument = FLUTE, .gain = -9, .pan = 0.2, .echo = 0.2};
    const Player harp{.instrument = PLUCK, .gain = -8, .octave = 1, .spread = 0.6, .echo = 0.45};
    const Player chimes{.instrument = CHIME, .gain = -13, .pan = 0.3, .spread = 0.4, .echo = 0.5};

    score.sustain(strings, through(opening, close), {1, 3});
    score.sustain(strings, through(opening.from(1), close), {2});
    score.sustain(strings, through(answer, reprise), {4});
    score.sustain(bass, through(opening.from(2), close), {0});
    score.sustain(halo, through(answer.from(4), reprise.until(4)), {2});

    score.melody(chimes, opening, "-:4 A5:4 | -:2 B5 D6 A5:4 | -:4 E6:2 F#6:2 | D6:3 B5:5 |");
    score.melody(piano, tune,
                 "-:2 F#5 A5 E5:3 D5 | E5:4 -:2 C#5 E5 | F#5:3 D5 B4:4 | -:4 A4 B4 D5:2 | "
                 "-:2 F#5 A5 E5:3 D5 | B5:3 A5 F#5:4 | -:2 E5 F#5 D5:2 B4:2 | E5:6 -:2 |");
    score.melody(flute, answer,
                 "-:2 D5:2 F#5:4 | E5:6 C#5:2 | D5:3 E5 F#5:2 B5:2 | A5:6 -:2 | "
                 "-:2 G5:2 F#5:2 E5:2 | A5:4 E5:4 | F#5:3 A5 B5:4 | E5:6 -:2 |");
    score.figure(harp, through(tune.from(7), reprise.until(1)), "1.23.4.3..2.", 0.5);
    score.figure(leftHand, reprise, "1.3..2..", 1);
    score.melody(piano, reprise,
                 "-:2 F#5 A5 E5:3 D5 | E5:3 A5 B5:2 C#6:2 | D6:3 B5 F#5:4 | -:3 B4 D5 E5 F#5:2 | "
                 "-:2 F#5 A5 E5:3 D5 | B5:3 A5 F#5:2 G5:2 | F#5:3 E5 D5:2 B4:2 | E5:6 -:2 |");
    score.melody(chimes, reprise, "-:8 | -:8 | -:6 F#6:2 | D6 A5:7 | -:8 | -:8 | -:8 | -:3 A5 D6 E6:3 |");
    score.melody(piano, close, "-:2 B4 D5 A4:4 | F#4:2 D5:6 |");
    return score.length() + BREATH;
}

// B minor, seven beats to the bar. A pulse that never quite comes out even, and a call from far away.
double plus(Take& take) {
    const Progression pedal = {
        "B2 F#3 D4 F#4 C#5", // B minor add 9
        "B2 G3 D4 F#4 B4",   // G major 7 over B
        "B2 G3 E4 G4 B4",    // E minor over B
        "B2 F#3 E4 A4 C#5",  // F# minor 7 over B
    };
    const Progression circling = {
        "B2 F#3 D4 F#4 C#5", // B minor add 9
        "G2 G3 D4 F#4 B4",   // G major 7
        "E2 G3 D4 F#4 B4",   // E minor 9
        "F#2 A3 C#4 E4 A4",  // F# minor 7
        "B2 F#3 D4 F#4 A4",  // B minor 7
        "A2 F#3 D4 F#4 B4",  // B minor over A
        "G2 B3 D4 F#4 C#5",  // G major 7, sharp 11
        "F#2 B3 E4 F#4 C#5", // F# 7 suspended
    };
    const Progression lifting = {
        "E2 B3 E4 G4 D5",    // E minor 7
        "F#2 A3 E4 A4 C#5",  // F# minor 7
        "G2 B3 D4 A4 B4",    // G add 9
        "A2 A3 E4 A4 C#5",   // A
        "D3 A3 E4 F#4 C#5",  // D major 9
        "G2 B3 D4 F#4 B4",   // G major 7
        "E2 G3 D4 F#4 B4",   // E minor 9
        "F#2 A3 E4 F#4 C#5", // F# minor 7
    };

    Score score(take, 66, 7);
    const Bars opening = score.addSection(pedal);
    const Bars call = score.addSection(circling);
    const Bars clearing = score.addSection(lifting);
    const Bars recall = score.addSection(circling);
    const Bars ebb = score.addSection(pedal);
    const Bars close = score.addSection({"B2 F#3 D4 F#4 B4"});

    const Instrument muffledDrum = paced(THUD, {0.02, 0.1});
    const Player horns{.instrument = HORNS, .gain = -16, .spread = 0.4};
    const Player strings{.instrument = STRINGS, .gain = -17, .spread = 0.6};
    const Player bass{.instrument = BASS, .gain = -14.5};
    const Player heart{.instrument = muffledDrum, .gain = -3};
    const Player pulse{.instrument = PLUCK, .gain = -5, .spread = 0.5, .echo = 0.5};
    const Player sparks{.instrument = GLASS, .gain = -15, .octave = 1, .spread = 0.8, .echo = 0.6};
    const Player caller{.instrument = FLUTE, .gain = -9, .pan = -0.2, .echo = 0.3};
    const Player bells{.instrument = CHIME, .gain = -7, .pan = 0.25, .echo = 0.4};

    score.sustain(horns, through(opening, close), {1, 2});
    score.sustain(horns, through(call, recall), {3});
    score.sustain(strings, clearing, {3, 4});
    score.sustain(strings, through(recall.from(4), ebb.until(2)), {4});
    score.breathe(bass, through(opening.from(2), call), {0}, 6);
    score.breathe(bass, through(clearing.from(3), close), {0}, 6);

    score.figure(pulse, through(opening.from(1), clearing.until(1)), "1.21.3.1.24.3.", 0.5);
    score.figure(pulse, through(clearing.from(7), ebb), "1321.3.142.3.2", 0.5);
    score.figure(heart, call.from(3), "00......0.....", 0.5);
    score.figure(heart, recall, "00......0.....", 0.5);
    score.figure(sparks, clearing, "4.3.2..34.2", 0.5);

    score.melody(caller, call,
                 "-:3 B4:2 F#5:2 | D5:6 - | -:3 B4:2 G5:2 | E5:6 - | "
                 "-:2 F#5:3 A5:2 | F#5:4 D5:3 | C#5:4 D5 B4:2 | C#5:5 -:2 |");
    score.melody(
        bells, clearing,
        "G5:4 B5:3 | A5:7 | B5:4 D6:3 | C#6:4 E6:3 | F#6:4 E6:2 A5 | D6:4 B5:3 | G5:4 F#5:3 | E5:4 C#5:3 |");
    score.melody(caller, recall,
                 "-:3 B4:2 F#5:2 | B5:4 F#5:3 | G5:3 F#5:2 E5:2 | C#5:6 - | "
                 "-:2 D5:3 F#5:2 | B5:4 A5:3 | F#5:4 E5:3 | C#5:5 -:2 |");
    score.melody(bells, through(ebb, close), "-:3 B4:2 F#5:2 | D5:7 | -:3 G5:2 E5:2 | C#5:7 | B4:7 |");
    return score.length() + BREATH;
}

// G Lydian. There is no pulse: each bar is one slow breath, with bowls and chimes left to ring in it.
double zen(Take& take) {
    const Progression floating = {
        "G2 D3 B3 F#4 A4", // G major 9
        "G2 E3 C#4 E4 A4", // A over G
        "G2 D3 B3 F#4 B4", // G major 7
        "G2 E3 C#4 E4 A4", // A over G
    };
    const Progression drifting = {
        "E2 G3 B3 F#4 B4",  // E minor add 9
        "F#2 A3 D4 F#4 A4", // D over F#
        "B2 F#3 D4 E4 A4",  // B minor 11
        "A2 E3 C#4 E4 B4",  // A add 9
    };
    const Progression widening = {
        "D2 F#3 A3 E4 C#5", // D major 9
        "B2 F#3 A3 D4 C#5", // B minor 9
        "E2 G3 B3 D4 B4",   // E minor 7
        "F#2 A3 C#4 E4 A4", // F# minor 7
    };

    Score score(take, 36, 6);
    const Bars opening = score.addSection(floating);
    const Bars outward = score.addSection(drifting);
    const Bars height = score.addSection(widening);
    const Bars homeward = score.addSection(drifting);
    const Bars settling = score.addSection(floating);
    const Bars close = score.addSection({"G2 D3 B3 D4 A4"});

    const Player choir{.instrument = CHOIR, .gain = -13, .spread = 0.5};
    const Player ground{.instrument = CHOIR, .gain = -15};
    const Player undertone{.instrument = HORNS, .gain = -18, .spread = 0.3};
    const Player halo{.instrument = HALO, .gain = -25, .octave = 1, .spread = 0.7};
    const Player bowls{.instrument = BOWL, .gain = -7, .spread = 0.5};
    const Player chimes{.instrument = CHIME, .gain = -13, .octave = 2, .spread = 0.8, .echo = 0.5};
    const Player piano{.instrument = FELT, .gain = -5, .pan = 0.15, .echo = 0.35};

    score.sustain(undertone, through(opening, close), {2});
    score.breathe(choir, through(opening, close), {1, 3}, 4.5);
    score.breathe(choir, through(outward, homeward), {4}, 4);
    score.breathe(ground, through(opening.from(2), settling), {0}, 3.5);
    score.sustain(halo, through(height, homeward), {4});

    score.melody(
        bowls, through(opening, outward),
        "-:2 D4:4 | -:2 E4:2 A4:2 | - F#4:5 | -:2 C#5:2 A4:2 | B4:6 | -:2 A4:2 D4:2 | F#4:6 | -:2 E4:4 |");
    score.melody(piano, through(height, homeward),
                 "- A4:0.5 E5:0.5 F#5:2 E5:2 | -:2 F#5 C#5 A4:2 | - B4:0.5 D5:0.5 G5:2 F#5:2 | E5:4 -:2 | "
                 "- B4:0.5 F#5:0.5 B5:2 G5:2 | A5:2 F#5:4 | - E5:0.5 F#5:0.5 D5:2 B4:2 | C#5:4 -:2 |");
    score.melody(bowls, through(settling, close),
                 "B4:3 D4:3 | -:2 C#5:2 A4:2 | - F#4:5 | -:2 E4:4 | G3 D4:5 |");
    score.figure(chimes, through(outward, height.until(1)), "...342...........23.4.....", 0.25);
    score.figure(chimes, through(homeward.from(2), settling.until(3)), ".....432..........3.24.......", 0.25);

    // The sea, far off, now and then.
    for (const std::size_t bar : {1, 3, 6, 7, 12, 16, 17, 19}) {
        take.blow({.at = score.timeOf(bar),
                   .envelope = {5, 9},
                   .from = 1500,
                   .to = 450,
                   .resonance = 0.8,
                   .gain = -27});
    }
    return score.length() + BREATH;
}

} // namespace

// The game plays the second piece 3 dB and the third 2 dB softer than the first, which evens them out.
// All three then lie under the quieter effects.
std::vector<Loop> music() {
    return {
        {"normal",
         {.reverb = {.decay = 6, .gain = -3}, .echo = {.delay = 0.703, .feedback = -7}},
         normal,
         -30},
        {"plus", {.reverb = {.decay = 5, .gain = -4}, .echo = {.delay = 0.682, .feedback = -6}}, plus, -27},
        {"zen", {.reverb = {.decay = 9, .gain = -1}, .echo = {.delay = 1.25, .feedback = -6}}, zen, -28.5},
    };
}
