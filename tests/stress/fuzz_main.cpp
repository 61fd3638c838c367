// tovimarnet_fuzz [libFuzzer's options] [FILE...]
//
// Each input is a save file to try. No corpus is needed, as the mutator brings its own seeds.

#include "stress/SaveMutator.h"
#include "stress/SaveTrial.h"
#include "stress/SeedSaves.h"

#include <algorithm>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr double SHARE_OF_FRESH_SEEDS = 0.2;
constexpr double SHARE_OF_BYTE_MUTATIONS = 0.1;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trySave({data, data + size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    static const std::vector<std::string> SEEDS = makeSeedSaves();

    Random random(seed);
    if (random.next() < SHARE_OF_BYTE_MUTATIONS)
        return LLVMFuzzerMutate(data, size, maxSize);

    SaveMutator mutator(random.seed());
    std::string file = random.next() < SHARE_OF_FRESH_SEEDS ? "" : mutator.mutate({data, data + size});
    if (file.empty())
        file = mutator.mutate(SEEDS[random.index(SEEDS.size())]);
    file.resize(std::min(file.size(), maxSize));
    std::ranges::copy(file, data);
    return file.size();
}
