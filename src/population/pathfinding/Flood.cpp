#include "population/pathfinding/Flood.h"

int Flood::measure(WalkGraph::NodeId start, WalkGraph::NodeId target) {
    if (_numReached == 0 || _reached.front() != start)
        restart(start);

    while (_lengths[target] == UNREACHABLE && _next < _numReached) {
        const WalkGraph::NodeId id = _reached[_next++];
        const int length = _lengths[id] + 1;

        // Whether a step is new cannot be predicted, so each is listed and only the new ones are counted.
        for (const WalkGraph::NodeId step : _map[id].steps) {
            const bool isNew = _lengths[step] == UNREACHABLE;
            _lengths[step] += isNew * (length - UNREACHABLE);
            _reached[_numReached] = step;
            _numReached += isNew;
        }
    }
    return _lengths[target];
}

void Flood::restart(WalkGraph::NodeId start) {
    _lengths.assign(_map.size(), UNREACHABLE);
    _lengths[start] = 1;
    _reached.resize(_map.size() + 1);
    _reached.front() = start;
    _numReached = 1;
    _next = 0;
}
