/*
 * Keeps the positions and the start time from which one pointer's movement and clicks are told.
 */
#include "view/Touch.h"

#include "display/Lib.h"
#include "util/settings/Settings.h"

void Touch::activate(Point position, int pointerId) {
    _id = pointerId;
    _isDown = true;
    _downAtTime = Lib::getTimer();
    _start = _current = _last = position;
    _delta = {};
}

void Touch::deactivate() {
    // The start, the position and the time stay as they are, so that isClick still works after the
    // lift.
    _delta = {};
    _isDown = false;
}

void Touch::update(Point position) {
    // Down at 0, then updated to 10 and 20, the second delta is 20 - 0 = 20, because _last trails
    // _current.
    _delta = position - _last;
    _last = _current;
    _current = position;
}

int Touch::downTime() const {
    return Lib::millisecondsSince(_downAtTime);
}

bool Touch::isClick() const {
    return Point::distance(_start, _current) <= Settings::CLICK_DISTANCE_THRESHOLD &&
           downTime() <= Settings::CLICK_TIME_THRESHOLD;
}
