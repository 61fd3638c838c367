/*
 * Edits stereo sound frame by frame: mixing grows a sound to fit what is added, and the other
 * operations scale, filter, extend or cut it. Times become unsigned frame counts through toFrames,
 * so they must not be negative. Trimming and looping judge a frame by its louder ear.
 */
#include "synth/Sound.h"

#include "synth/Filter.h"
#include "synth/Units.h"

namespace synth {

namespace {

// The share of a trimmed sound over which it fades out.
constexpr double TAIL_FADE = 0.2;

// How far a loop may be turned.
constexpr double LOOP_LEEWAY = 0.25;

} // namespace

Frame Frame::panned(double pan) {
    // Pan -1 gives angle 0, all left; pan 0 gives 0.707 in each ear, whose squares add up to 1.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * PI / 4;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

float Frame::peak() const {
    return std::max(std::abs(left), std::abs(right));
}

float Sound::peak() const {
    float highest = 0;
    for (const Frame frame : frames) {
        highest = std::max(highest, frame.peak());
    }
    return highest;
}

void Sound::mix(const Sound& other, double at, double level) {
    std::size_t position = toFrames(at);
    frames.resize(std::max(frames.size(), position + other.frames.size()));
    for (const Frame frame : other.frames) {
        frames[position++] += frame * level;
    }
}

void Sound::amplify(double level) {
    for (Frame& frame : frames) {
        frame = frame * level;
    }
}

void Sound::removeBelow(double frequency) {
    Filter left(frequency);
    Filter right(frequency);
    for (Frame& frame : frames) {
        frame.left = static_cast<float>(left.split(frame.left).high);
        frame.right = static_cast<float>(right.split(frame.right).high);
    }
}

void Sound::appendSilence(double seconds) {
    frames.resize(frames.size() + toFrames(seconds));
}

void Sound::trimTail() {
    const double inaudible = peak() * toLevel(DIED_AWAY);
    // The threshold is a thousandth of the sound's own peak. Pure silence is emptied altogether,
    // and the fade below then has no frames to visit, so its zero length is never divided by.
    while (!frames.empty() && frames.back().peak() <= inaudible) {
        frames.pop_back();
    }

    const double fade = TAIL_FADE * toSeconds(frames.size());
    for (std::size_t i = 0; i < toFrames(fade); ++i) {
        Frame& frame = frames[frames.size() - 1 - i];
        frame = frame * ease(toSeconds(i) / fade);
    }
}

void Sound::foldIntoLoop(double length) {
    std::vector<Frame> loop(toFrames(length));
    // With a length of 4 seconds, seconds 5 and 9 both land on second 1. The length must come to
    // at least one frame, as the remainder is taken by it.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        loop[i % loop.size()] += frames[i];
    }

    const auto leeway = static_cast<std::ptrdiff_t>(toFrames(std::min(LOOP_LEEWAY, length)));
    const auto quietest = std::ranges::min_element(loop.begin(), loop.begin() + leeway, {}, &Frame::peak);
    // Frames before the quietest one move to the end, which keeps the circle unbroken.
    std::rotate(loop.begin(), quietest, loop.end());
    frames = std::move(loop);
}

} // namespace synth
