#pragma once

#include <string>
#include <vector>

class Station;

// What is wrong with a station, a line for each fault. No amount of play may ever give one.
std::vector<std::string> findFaults(const Station& station);
