// tovimarnet_damage FIRST_SEED SEEDS
//
// The fuzzer without its eyes: it tries one damaged save for each seed. Unlike libFuzzer it does the same in
// every run and needs no sanitizer. The last seed that it names is the one to run again after a crash.

#include "platform/Strings.h"
#include "stress/SaveMutator.h"
#include "stress/SaveTrial.h"
#include "stress/SeedSaves.h"

#include <algorithm>
#include <iostream>

int main(int argc, char** argv) {
    constexpr std::size_t MAX_DAMAGES = 3;

    const auto argument = [&](int index) { return argc == 3 ? parseInt(argv[index]).value_or(-1) : -1; };
    const int firstSeed = argument(1);
    const int seeds = argument(2);
    if (firstSeed < 0 || seeds < 1) {
        std::cerr << "usage: tovimarnet_damage FIRST_SEED SEEDS\n";
        return 2;
    }

    const std::vector<std::string> saves = makeSeedSaves();
    if (!std::ranges::all_of(saves, trySave)) {
        std::cerr << "a sound save does not load\n";
        return 1;
    }

    int loaded = 0;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        std::cerr << "seed " << seed << '\n';
        Random random(static_cast<std::uint64_t>(seed));
        SaveMutator mutator(random.seed());
        std::string file = saves[random.index(saves.size())];
        for (std::size_t damages = 1 + random.index(MAX_DAMAGES); damages > 0; --damages)
            file = mutator.mutate(file);
        loaded += trySave(file) ? 1 : 0;
    }
    std::cout << loaded << " of " << seeds << " damaged saves loaded and were played\n";
}
