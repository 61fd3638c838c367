/*
 * Picks a built-in map by name, falling back to the plain one for other names, and centres its
 * coordinates.
 */
#include "station/grid/LevelData.h"

#include "display/geometry/Math.h"
#include "util/Resources.h"

LevelData::LevelData(std::string_view name) : _data(Resources::map) {
    if (name == "map_plus")
        _data = Resources::map_plus;
    else if (name == "map_zen")
        _data = Resources::map_zen;
}

CellPos LevelData::cellPosition(int x, int y) const {
    return {floorToInt(x - width() * 0.5), floorToInt(y - height() * 0.5)};
}
