#pragma once

#include <string>

// Starts the game on a save file. If its station loads, that is resumed, hurried through some ten seconds of
// play, prodded, and saved. Returns whether it loaded. No platform may exist meanwhile.
bool trySave(std::string file);
