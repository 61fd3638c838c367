/*
 * Sends a mono mix back and forth between two delay lines and returns what arrives at each end,
 * panned left and right, in place of the original sound.
 */
#include "synth/Echo.h"

#include "synth/DelayLine.h"
#include "synth/Filter.h"

namespace synth {

namespace {

constexpr double BRIGHTNESS = 2800;
constexpr double WIDTH = 0.7;

} // namespace

Sound Echo::answer(Sound sound) const {
    sound.appendSilence(delay * (1 + DIED_AWAY / feedback));

    const std::size_t age = toFrames(delay);
    const double level = toLevel(feedback);
    const Frame leftWall = Frame::panned(-WIDTH);
    const Frame rightWall = Frame::panned(WIDTH);
    DelayLine outward(age);
    DelayLine homeward(age);
    Filter tone(BRIGHTNESS);
    for (Frame& frame : sound.frames) {
        const double input = (frame.left + frame.right) / std::numbers::sqrt2;
        // Both ends are read before either is written, since a write ages every sample by one
        // frame.
        const double left = outward.read(age);
        const double right = homeward.read(age);
        outward.write(tone.split(input + right * level).low);
        homeward.write(left * level);
        frame = leftWall * left;
        frame += rightWall * right;
    }
    return sound;
}

} // namespace synth
