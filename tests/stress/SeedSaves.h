#pragma once

#include <string>
#include <vector>

// Sound save files for the fuzzer to damage. Between them they hold an object of every saved class, and those
// that are pointed at after they have left play. No platform may exist while they are made.
std::vector<std::string> makeSeedSaves();
