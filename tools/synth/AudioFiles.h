#pragma once

#include "synth/Sound.h"

#include <filesystem>

// Both writers throw when they fail, and give the same bytes for the same sound.
namespace synth {

// 16-bit PCM, which costs nothing to load.
void writeWav(const Sound& sound, const std::filesystem::path& path);

// Ogg Vorbis, which decodes to exactly as many frames as went in.
void writeOgg(const Sound& sound, const std::filesystem::path& path);

} // namespace synth
