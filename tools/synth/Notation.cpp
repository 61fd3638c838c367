/*
 * Splits text at blanks and turns note names into frequencies, counted in semitones from middle C.
 * words returns views into the caller's text, so that text must outlive them.
 */
#include "synth/Notation.h"

#include "synth/Units.h"

#include <array>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

constexpr std::array<std::string_view, 12> NAMES = {"C",  "C#", "D",  "D#", "E",  "F",
                                                    "F#", "G",  "G#", "A",  "A#", "B"};
constexpr double MIDDLE_C = 261.6255653;
constexpr char MIDDLE_OCTAVE = '4';

} // namespace

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t start = text.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        const std::size_t end = text.find(' ', start);
        // For the last word end is npos: substr stops at the end of the text, and the next search
        // finds nothing.
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return found;
}

double pitch(std::string_view name) {
    const auto found = std::ranges::find(NAMES, name.substr(0, name.size() - 1));
    // An empty name is not found, so back() is never reached for it.
    if (found == NAMES.end() || name.back() < '0' || name.back() > '9') {
        throw std::invalid_argument("not a note: " + std::string(name));
    }
    // A4 is 9 semitones above C4, which gives 440.
    return MIDDLE_C *
           toRatio(static_cast<double>(found - NAMES.begin()) + OCTAVE * (name.back() - MIDDLE_OCTAVE));
}

std::vector<double> pitches(std::string_view names) {
    std::vector<double> frequencies;
    for (const std::string_view name : words(names)) {
        frequencies.push_back(pitch(name));
    }
    return frequencies;
}

} // namespace synth
