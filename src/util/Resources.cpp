/*
 * Holds the embedded data, and turns maps drawn as text, one symbol per cell, into lists of
 * integers. That happens during static initialisation, so static objects in other source files
 * cannot count on finding the maps filled.
 */
#include "util/Resources.h"

#include <algorithm>

namespace {

int colorOf(char symbol) {
    switch (symbol) {
    case '.': return Resources::MAP_EMPTY;
    case 'C': return Resources::MAP_CORE;
    case 'M': return Resources::MAP_FIELD;
    case 'f': return Resources::MAP_CORRIDOR;
    case 'x': return Resources::MAP_WRECKAGE;
    // A digit is the monolith's number: '3' gives 0xFFFF00 + 3 = 0xFFFF03.
    default: return Resources::MAP_MONOLITH + (symbol - '0');
    }
}

std::vector<int> paintMap(std::string_view picture) {
    // The first line sets the width and the line breaks are counted for the height, so lines must
    // be equally long and the last one needs its break too.
    std::vector<int> map{static_cast<int>(picture.find('\n')),
                         static_cast<int>(std::ranges::count(picture, '\n'))};
    for (const char symbol : picture)
        if (symbol != '\n')
            map.push_back(colorOf(symbol));
    return map;
}

} // namespace

const std::vector<int> Resources::map = paintMap(
#include "embedded/maps/map.txt.inc"
);

const std::vector<int> Resources::map_plus = paintMap(
#include "embedded/maps/map_plus.txt.inc"
);

const std::vector<int> Resources::map_zen = paintMap(
#include "embedded/maps/map_zen.txt.inc"
);

const std::string_view Resources::tovimarnet =
#include "embedded/art/tovimarnet.json.inc"
    ;

const std::string_view Resources::sounds =
#include "embedded/text/sounds.cfg.inc"
    ;

const std::string_view Resources::values =
#include "embedded/text/values.cfg.inc"
    ;
