/*
 * Reads the sound effects and music into interleaved 16-bit samples and measures them for faults
 * that a listener would hear. Each clip must be loud enough, keep clear of full scale, sit around
 * zero and start quietly. Clips that loop are also checked across the joint between end and start,
 * while the other effects must have died away at the end. The length is asserted first, because
 * the later checks cut stretches of fixed size from the samples.
 */
#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t CHANNELS = 2;
// Counts the values of both channels, so a second is 88200 of them.
constexpr std::size_t SECOND = 44100 * CHANNELS;
constexpr double FULL_SCALE = 32768;

// Left and right by turns.
using Samples = std::vector<std::int16_t>;
using Stretch = std::span<const std::int16_t>;

// Takes everything after the first 44 bytes as samples, so the file must have a header of just
// that size and nothing behind the sound.
Samples readWav(const fs::path& path) {
    constexpr std::streamoff HEADER_SIZE = 44;
    Samples samples((fs::file_size(path) - HEADER_SIZE) / sizeof(std::int16_t));
    std::ifstream(path, std::ios::binary)
        .seekg(HEADER_SIZE)
        .read(reinterpret_cast<char*>(samples.data()), std::ssize(std::as_bytes(std::span(samples))));
    return samples;
}

Samples readOgg(const fs::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        // The caller's length check turns this empty result into a failure.
        return {};
    }
    EXPECT_EQ(ov_info(&file, -1)->rate * ov_info(&file, -1)->channels, SECOND);

    // The total counts one value per channel, hence the factor.
    Samples samples(ov_pcm_total(&file, -1) * CHANNELS);
    std::span unread(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(std::int16_t));
    // ov_read may deliver less than asked, so it is called until the buffer is full. Zero means
    // the end and a negative count an error; both stop the loop and leave the rest unread, which
    // the check below reports.
    for (long count = 1; count > 0 && !unread.empty(); unread = unread.subspan(std::max(count, 0L))) {
        count = ov_read(&file, unread.data(), static_cast<int>(unread.size()), 0, sizeof(std::int16_t), 1,
                        nullptr);
    }
    EXPECT_TRUE(unread.empty());
    ov_clear(&file);
    return samples;
}

// In decibels below full scale.
struct Levels {
    double peak;
    double average;
    double offset;
};

// Full scale is 0 dB, so a peak of 16384 gives about -6. The offset is the mean of whichever
// channel strays further from zero. Pure silence gives minus infinity, which passes the upper
// limits but fails the one on the average.
Levels measure(Stretch samples) {
    int peak = 0;
    double energy = 0;
    double sums[CHANNELS] = {};
    std::size_t channel = 0;
    for (const std::int16_t *sample = samples.data(), *end = sample + samples.size(); sample != end;
         ++sample) {
        const int size = *sample < 0 ? -*sample : *sample;
        peak = size > peak ? size : peak;
        energy += size * size;
        sums[channel++ % CHANNELS] += *sample;
    }

    const auto decibels = [](double value) { return 20 * std::log10(value / FULL_SCALE); };
    const auto count = static_cast<double>(samples.size());
    return {decibels(peak), decibels(std::sqrt(energy / count)),
            decibels(std::max(std::abs(sums[0]), std::abs(sums[1])) * CHANNELS / count)};
}

// The sharpest bend in the waveform, which is where a click shows.
int sharpestBend(Stretch samples) {
    int sharpest = 0;
    // Compares three neighbours of the same channel: a steady climb of 10, 20, 30 bends by 0, a
    // jump of 0, 0, 100 by 100.
    for (std::size_t i = 2 * CHANNELS; i < samples.size(); ++i) {
        sharpest =
            std::max(sharpest, std::abs(samples[i] - 2 * samples[i - CHANNELS] + samples[i - 2 * CHANNELS]));
    }
    return sharpest;
}

void expectClean(Stretch samples) {
    const Levels levels = measure(samples);
    EXPECT_GT(levels.average, -40) << "silent";
    EXPECT_LT(levels.peak, -1) << "too loud";
    EXPECT_LT(levels.offset, -70) << "off centre";
    // Looks at the first left and right values alone; the limit is about 65 of 32768.
    EXPECT_LT(measure(samples.first(CHANNELS)).peak, -54) << "starts with a click";
}

void expectSeamless(Stretch samples) {
    const Stretch before = samples.last(SECOND / 10);
    const Stretch after = samples.first(SECOND / 10);
    // Two values per channel from each side are just enough for the bends that span the joint.
    Samples seam(before.end() - 2 * CHANNELS, before.end());
    seam.insert(seam.end(), after.begin(), after.begin() + 2 * CHANNELS);

    // Lossy coding leaves the two ends this far apart, which is 66 dB below full scale.
    constexpr int CODING_ERROR = 16;
    // The joint is held against the sound around it, so a harsh clip may bend there as sharply as
    // it does elsewhere.
    EXPECT_LE(sharpestBend(seam), std::max(sharpestBend(before), sharpestBend(after)) + CODING_ERROR)
        << "clicks as it comes round";
    EXPECT_NEAR(measure(before).average, measure(after).average, 6) << "jumps in level as it comes round";
}

std::vector<fs::path> filesIn(const char* folder) {
    std::vector<fs::path> files(fs::directory_iterator(fs::path(TOVIMARNET_ASSETS) / folder), {});
    // Without this an empty folder would pass, since the loops over it would check nothing.
    EXPECT_FALSE(files.empty());
    return files;
}

TEST(AudioClips, EffectsAreCleanAndEitherDieAwayOrLoop) {
    for (const fs::path& path : filesIn("sounds")) {
        SCOPED_TRACE(path.filename());
        const Samples samples = readWav(path);
        ASSERT_GT(samples.size(), SECOND / 10);
        expectClean(samples);
        if (path.stem() == "flyer_ambience") {
            expectSeamless(samples);
        } else {
            // The last 5 ms must stay below about 10 of 32768.
            EXPECT_LT(measure(Stretch(samples).last(SECOND / 200)).peak, -70) << "is cut off";
        }
    }
}

TEST(AudioClips, MusicIsLongAndCleanAndLoops) {
    for (const fs::path& path : filesIn("music")) {
        SCOPED_TRACE(path.filename());
        const Samples samples = readOgg(path);
        ASSERT_GT(samples.size(), 120 * SECOND);
        expectClean(samples);
        expectSeamless(samples);
    }
}

} // namespace
