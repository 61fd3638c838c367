#include "population/pathfinding/Flood.h"

int Flood::measure(WalkGraph::NodeId start, WalkGraph::NodeId target) {
    if (_reached.empty() || _reached.front() != start) {
        _lengths.assign(_map.size(), UNREACHABLE);
        _lengths[start] = 1;
        _reached.assign(1, start);
        _next = 0;
    }

    while (_lengths[target] == UNREACHABLE && _next < _reached.size()) {
        const WalkGraph::NodeId id = _reached[_next++];
        for (const WalkGraph::NodeId step : _map[id].steps) {
            if (step != WalkGraph::NONE && _lengths[step] == UNREACHABLE) {
                _lengths[step] = _lengths[id] + 1;
                _reached.push_back(step);
            }
        }
    }
    return _lengths[target];
}
