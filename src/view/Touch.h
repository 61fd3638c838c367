#pragma once

#include "display/geometry/Point.h"

// One pointer as the gestures follow it, in stage units.
class Touch {
public:
    void activate(Point position, int pointerId);
    void deactivate();

    // Updated once a frame with a new position, a touch's delta spans the last two frames. Moved by partial
    // updates and given one full update a frame, it spans the last one.
    void update(Point position);
    void updatePartial(Point position) { _current = position; }
    void updateFull() { update(_current); }

    int id() const { return _id; }
    bool isDown() const { return _isDown; }
    Point current() const { return _current; }
    Point delta() const { return _delta; }

    // Milliseconds since it went down.
    int downTime() const;

    // It went down just now and has hardly moved. That stays so for a moment after it has lifted.
    bool isClick() const;

private:
    int _id = 0;
    bool _isDown = false;
    int _downAtTime = 0;
    Point _start;
    Point _current;
    Point _last;
    Point _delta;
};
