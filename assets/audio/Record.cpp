// Records every sound of the game into the folder named on the command line.

#include "Clips.h"
#include "synth/AudioFiles.h"
#include "synth/Loudness.h"

#include <cstdlib>
#include <future>
#include <iostream>

using namespace synth;
namespace fs = std::filesystem;

namespace {

constexpr double EFFECT_LOUDNESS = -13;
constexpr double HIGHEST_PEAK = -2;

// Stops short of the gain if the peak would pass the ceiling.
void turnUp(Sound& sound, double gain) {
    // Both values are factors, not decibels. The ceiling divided by the present peak is the
    // largest factor allowed, so a sound with sharp peaks may end up softer than its target.
    sound.amplify(std::min(toLevel(gain), toLevel(HIGHEST_PEAK) / sound.peak()));
}

Sound record(const Effect& effect) {
    Take take;
    effect.perform(take);
    Sound sound = take.mixDown(effect.space);
    sound.trimTail();
    // A sound measured at -20 with a trim of -9 gets -13 - 9 + 20 = -2 dB, and so is turned down.
    turnUp(sound, EFFECT_LOUDNESS + effect.trim - greatestLoudness(sound));
    return sound;
}

Sound record(const Loop& loop) {
    Take take;
    const double length = loop.perform(take);
    Sound sound = take.mixDown(loop.space);
    // Fold before measuring, since the overlapping tail changes both loudness and peak.
    sound.foldIntoLoop(length);
    turnUp(sound, loop.loudness - averageLoudness(sound));
    return sound;
}

void recordEffects(const fs::path& folder) {
    for (const std::vector<Effect>& group : {effects(), scenes()}) {
        for (const Effect& effect : group) {
            writeWav(record(effect), folder / (effect.name + ".wav"));
        }
    }
    const Loop ambience = enemyAmbience();
    writeWav(record(ambience), folder / (ambience.name + ".wav"));
}

void recordPiece(const Loop& piece, const fs::path& folder) {
    writeOgg(record(piece), folder / (piece.name + ".ogg"));
}

void recordAll(const fs::path& assets) {
    fs::create_directories(assets / "sounds");
    fs::create_directories(assets / "music");

    std::vector<std::future<void>> pieces;
    for (const Loop& piece : music()) {
        // std::async copies its arguments, so a task doesn't depend on the vector, which is gone
        // once this loop ends.
        pieces.push_back(std::async(std::launch::async, recordPiece, piece, assets / "music"));
    }
    recordEffects(assets / "sounds");
    for (std::future<void>& piece : pieces) {
        // get() rethrows what a task threw, which brings a failure to main. If recordEffects
        // throws first, the futures still wait for their tasks as they are destroyed.
        piece.get();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: record_audio ASSETS_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        recordAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "record_audio: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
