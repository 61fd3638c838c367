// tovimarnet_monkey FIRST_SEED SEEDS FRAMES
//
// Lets one monkey after another loose on the game, each for so many frames, and prints what they got up to.
// The last seed that it names is the one to run again after a failure.

#include "platform/Strings.h"
#include "stress/Monkey.h"

#include <iostream>

int main(int argc, char** argv) {
    const auto argument = [&](int index) { return argc == 4 ? parseInt(argv[index]).value_or(-1) : -1; };
    const int firstSeed = argument(1);
    const int seeds = argument(2);
    const int frames = argument(3);
    if (firstSeed < 0 || seeds < 1 || frames < 1) {
        std::cerr << "usage: tovimarnet_monkey FIRST_SEED SEEDS FRAMES\n";
        return 2;
    }

    Monkey::Tally tally;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        std::cerr << "seed " << seed << '\n';
        try {
            Monkey(static_cast<std::uint64_t>(seed), tally).play(frames);
        } catch (const std::exception& error) {
            std::cerr << "seed " << seed << " failed: " << error.what() << '\n';
            return 1;
        }
    }

    for (const auto& [what, count] : tally)
        std::cout << what << ": " << count << '\n';
    if (!tally.contains("rooms finished")) {
        std::cerr << "the monkeys built nothing, so they have proved little\n";
        return 1;
    }
}
