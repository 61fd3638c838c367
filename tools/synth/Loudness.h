#pragma once

#include "synth/Sound.h"

// Loudness as the ear weighs it, with less bass and more treble than the plain power. The figures
// are close to LUFS.
namespace synth {

double averageLoudness(const Sound& sound);

// Of the loudest fifth of a second, which is about as long as the ear adds a sound up.
double greatestLoudness(const Sound& sound);

} // namespace synth
