#pragma once

#include <string_view>
#include <vector>

// Reading music written as text. What cannot be read throws std::invalid_argument.
namespace synth {

// The words of `text`, which are separated by blanks.
std::vector<std::string_view> words(std::string_view text);

// The frequency of a note such as "A4" (440 Hz) or "F#5".
double pitch(std::string_view name);

// The frequencies of several notes: "D4 F#4 A4".
std::vector<double> pitches(std::string_view names);

} // namespace synth
