#include "synth/Reverb.h"

#include "synth/DelayLine.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"

#include <array>

namespace synth {

namespace {

// Lengths in frames. They are primes, so that reflections do not pile up on one another.
constexpr std::array<std::size_t, 16> PATHS = {1049, 1201, 1367, 1543, 1733, 1931, 2153, 2381,
                                               2633, 2897, 3187, 3499, 3833, 4201, 4591, 5003};
using DiffuserLengths = std::array<std::size_t, 4>;
constexpr DiffuserLengths LEFT_DIFFUSER = {131, 223, 379, 601};
constexpr DiffuserLengths RIGHT_DIFFUSER = {149, 241, 353, 641};

// Where the two channels join the sound that is about to be scattered.
constexpr std::size_t LEFT_ENTRANCE = 6;
constexpr std::size_t RIGHT_ENTRANCE = 11;

constexpr double DIFFUSION = 0.62;
constexpr std::size_t DRIFT_FRAMES = 10;
constexpr double SLOWEST_DRIFT = 0.17;
constexpr double DRIFT_RATE_STEP = 0.031;

// The bass stays dry, and so stays clear.
constexpr double LOWEST_REFLECTED = 170;

// The share of its previous sample that a path blends into the next, for each second of its length.
constexpr double ABSORPTION = 3;

using Samples = std::array<double, PATHS.size()>;

// Smears every sample into a dense cloud without colouring it: all-pass filters in a row.
class Diffuser {
public:
    explicit Diffuser(const DiffuserLengths& lengths) {
        for (const std::size_t length : lengths) {
            _stages.push_back({DelayLine(length), length});
        }
    }

    double smear(double sample) {
        for (auto& [line, length] : _stages) {
            const double delayed = line.read(length);
            const double entering = sample + DIFFUSION * delayed;
            line.write(entering);
            sample = delayed - DIFFUSION * entering;
        }
        return sample;
    }

private:
    struct Stage {
        DelayLine line;
        std::size_t length;
    };

    std::vector<Stage> _stages;
};

// The way from one wall to another.
class Path {
public:
    Path(std::size_t length, double decay, double driftRate)
        : _line(length + DRIFT_FRAMES + 1), _length(static_cast<double>(length)),
          _level(toLevel(DIED_AWAY * toSeconds(length) / decay)), _dullness(ABSORPTION * toSeconds(length)) {
        _drift.tune(driftRate);
    }

    double level() const { return _level; }

    void send(double sample) { _line.write(sample); }

    double receive() {
        const double sample = _line.readBetween(_length + DRIFT_FRAMES * _drift.next());
        _previous = sample + (_previous - sample) * _dullness;
        return _previous * _level;
    }

private:
    DelayLine _line;
    Oscillator _drift{0};
    double _length;
    double _level;
    double _dullness;
    double _previous = 0;
};

// Each ear hears every other path.
Frame listen(const Samples& samples) {
    Frame frame;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        frame += {static_cast<float>(samples[i]), static_cast<float>(samples[i + 1])};
    }
    return frame;
}

// Shares every path's sound among all of them and keeps the energy: a Hadamard transform.
void scatter(Samples& samples) {
    for (std::size_t stride = 1; stride < samples.size(); stride *= 2) {
        for (std::size_t group = 0; group < samples.size(); group += 2 * stride) {
            for (std::size_t i = group; i < group + stride; ++i) {
                const double a = samples[i] * (std::numbers::sqrt2 / 2);
                const double b = samples[i + stride] * (std::numbers::sqrt2 / 2);
                samples[i] = a + b;
                samples[i + stride] = a - b;
            }
        }
    }
}

} // namespace

Sound Reverb::answer(Sound sound) const {
    sound.appendSilence(decay);
    sound.removeBelow(LOWEST_REFLECTED);

    std::vector<Path> paths;
    double kept = 0;
    for (const std::size_t length : PATHS) {
        paths.emplace_back(length, decay,
                           SLOWEST_DRIFT + DRIFT_RATE_STEP * static_cast<double>(paths.size()));
        kept += paths.back().level() * paths.back().level() / PATHS.size();
    }
    const double level = toLevel(gain) * std::sqrt((1 - kept) / kept);

    Diffuser left(LEFT_DIFFUSER);
    Diffuser right(RIGHT_DIFFUSER);
    Samples samples{};
    for (Frame& frame : sound.frames) {
        std::ranges::transform(paths, samples.begin(), &Path::receive);
        const Frame heard = listen(samples);
        samples[LEFT_ENTRANCE] += left.smear(frame.left);
        samples[RIGHT_ENTRANCE] += right.smear(frame.right);
        scatter(samples);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            paths[i].send(samples[i]);
        }
        frame = heard * level;
    }
    return sound;
}

} // namespace synth
