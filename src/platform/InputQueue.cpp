#include "platform/InputQueue.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int BUTTON_FINGER = InputQueue::MAX_FINGER_ID + 1;
constexpr int SECOND_FINGER = BUTTON_FINGER + 1;
constexpr int FIRST_RESTING_FINGER = SECOND_FINGER + 1;
constexpr int RESTING_FINGERS = 3;

bool hasLifted(const TouchReport& finger) {
    return finger.phase == TouchPhase::ended || finger.phase == TouchPhase::cancelled;
}

bool isStationary(const TouchReport& finger) {
    return finger.phase == TouchPhase::stationary;
}

} // namespace

void InputQueue::pressFinger(int id, glm::vec2 position) {
    _events.push_back({Action::pressFinger, id, position});
}

void InputQueue::moveFinger(int id, glm::vec2 position) {
    _events.push_back({Action::moveFinger, id, position});
}

void InputQueue::liftFinger(int id) {
    _events.push_back({Action::liftFinger, id});
}

void InputQueue::pressMouse(glm::vec2 position) {
    _events.push_back({Action::pressMouse, 0, position});
}

void InputQueue::moveMouse(glm::vec2 position) {
    _events.push_back({Action::moveMouse, 0, position});
}

void InputQueue::releaseMouse() {
    _events.push_back({Action::releaseMouse});
}

// A turn of -3 queues three notches of -1. Each gets its own frame, because applyToMouse() accepts
// nothing more once the scroll is set.
void InputQueue::turnWheel(int notches) {
    for (int i = 0; i < std::abs(notches); ++i)
        _events.push_back({Action::notch, notches > 0 ? 1 : -1});
}

void InputQueue::pressBackKey() {
    _events.push_back({Action::backKey});
}

void InputQueue::tapSecondFinger() {
    _events.push_back({Action::secondFinger});
}

void InputQueue::restThreeFingers(bool resting) {
    _events.push_back({Action::rest, resting});
}

void InputQueue::cancelAll() {
    _events.push_back({Action::cancel});
}

void InputQueue::beginFrame() {
    forgetLastFrame();

    auto next = _events.begin();
    // A mouse press, a move elsewhere and a release queued together take three frames: the move
    // waits because pressed is set, then the release waits because _dragged is set.
    while (next != _events.end() && apply(*next))
        ++next;
    _events.erase(_events.begin(), next);

    mirrorFirstFinger();
    gatherTouches();
}

void InputQueue::forgetLastFrame() {
    // A lifted finger is reported for one frame and dropped here, which also frees its id for a
    // new press.
    std::erase_if(_fingers, hasLifted);
    for (TouchReport& finger : _fingers)
        finger.phase = TouchPhase::stationary;
    // Position and held carry over. The fields left out fall back to their defaults, which clears
    // pressed, released and scroll.
    _mouse = {.position = _mouse.position, .held = _mouse.held};
    _dragged = false;
    _backKey = false;
    _tap = _tap == Tap::landing ? Tap::lifting : Tap::none;
}

bool InputQueue::apply(const Event& event) {
    switch (event.action) {
    case Action::pressFinger:
    case Action::moveFinger:
    case Action::liftFinger: return applyToFinger(event);
    // A second press within the frame finds the flag already set and waits.
    case Action::backKey: return !std::exchange(_backKey, true);
    case Action::rest: _resting = event.value != 0; return true;
    case Action::cancel: return applyCancel();
    default: return applyToMouse(event);
    }
}

bool InputQueue::applyToFinger(const Event& event) {
    const auto finger = std::ranges::find(_fingers, event.value, &TouchReport::fingerId);
    // A move or lift of an unknown finger, such as one already cancelled, counts as applied.
    // Refusing it would block the queue for good.
    if (finger == _fingers.end()) {
        if (event.action == Action::pressFinger)
            _fingers.push_back({event.value, TouchPhase::began, event.position});
        return true;
    }

    if (event.action == Action::liftFinger) {
        // A finger that began or moved in this frame must be seen doing so before it ends.
        if (!isStationary(*finger))
            return false;
        finger->phase = TouchPhase::ended;
        return true;
    }

    // Moves of a finger that is already down do merge within a frame, and the latest position
    // wins.
    if (finger->phase == TouchPhase::began || hasLifted(*finger))
        return false;
    if (finger->position != event.position)
        *finger = {event.value, TouchPhase::moved, event.position};
    return true;
}

bool InputQueue::applyToMouse(const Event& event) {
    // Each of these happened at the position that is being reported, which must now hold still.
    if (_mouse.pressed || _mouse.released || _mouse.scroll != 0)
        return false;

    switch (event.action) {
    case Action::pressMouse:
        _mouse.position = event.position;
        _mouse.pressed = !std::exchange(_mouse.held, true);
        return true;
    case Action::moveMouse:
        // Remembers a drag within this frame, so that the release waits until the new position has
        // been reported with the button held.
        _dragged |= _mouse.held && _mouse.position != event.position;
        _mouse.position = event.position;
        return true;
    case Action::releaseMouse:
        if (_dragged)
            return false;
        _mouse.released = std::exchange(_mouse.held, false);
        return true;
    case Action::secondFinger:
        if (_tap != Tap::none)
            return false;
        // Without the button held there is no resting touch to tap beside, so the event is used up
        // without effect.
        _tap = _mouse.held ? Tap::landing : Tap::none;
        return true;
    default: _mouse.scroll = static_cast<float>(event.value); return true;
    }
}

bool InputQueue::applyCancel() {
    // The fingers are checked first because applyToMouse() changes the mouse when it succeeds. A
    // cancel that has to wait therefore leaves everything as it was.
    if (!std::ranges::all_of(_fingers, isStationary) || !applyToMouse({Action::releaseMouse}))
        return false;
    for (TouchReport& finger : _fingers)
        finger.phase = TouchPhase::cancelled;
    _resting = false;
    return true;
}

void InputQueue::mirrorFirstFinger() {
    if (_fingers.empty())
        return;
    const TouchReport& first = _fingers.front();
    const bool began = first.phase == TouchPhase::began;
    // The setting is read only in the frame where the front finger begins, so changing it halfway
    // through a touch does not cut that touch off from the mouse.
    if (began)
        _mirroredFinger = _simulatingMouse ? std::optional(first.fingerId) : std::nullopt;
    if (_mirroredFinger == first.fingerId)
        _mouse = {first.position, began, !hasLifted(first), hasLifted(first), _mouse.scroll};
}

void InputQueue::gatherTouches() {
    _touches = _fingers;

    // The resting touch stays until the other has ended, which alone would finish a two-finger tap.
    if (_tap != Tap::none) {
        const bool landing = _tap == Tap::landing;
        _touches.push_back({BUTTON_FINGER, TouchPhase::stationary, _mouse.position});
        _touches.push_back({SECOND_FINGER, landing ? TouchPhase::began : TouchPhase::ended, _mouse.position});
    }
    if (_resting) {
        for (int i = 0; i < RESTING_FINGERS; ++i)
            _touches.push_back({FIRST_RESTING_FINGER + i, TouchPhase::stationary, _mouse.position});
    }
}
