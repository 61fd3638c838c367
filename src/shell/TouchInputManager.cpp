/*
 * Polls the platform once per update and feeds fingers and mouse buttons through one path,
 * processTouch. It scales the position to the stage, lets a press claim the main touch if that is
 * free, sends the main touch's mouse events, and then sends a TouchEvent for whichever touch it
 * was. The stage's pointer is shared state: processMainTouch sets it before dispatching, because
 * the hit test goes by it.
 */
#include "shell/TouchInputManager.h"

#include "display/Lib.h"
#include "display/Renderable.h"
#include "display/Stage.h"
#include "display/geometry/Math.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "util/settings/Settings.h"

#include <utility>

namespace {

bool inSameStageUnit(Point one, Point other) {
    return roundToInt(one.x) == roundToInt(other.x) && roundToInt(one.y) == roundToInt(other.y);
}

// A touch that stays put yields no event; ended and cancelled both fall to the default.
std::optional<EventType<TouchEvent>> touchEventOf(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::began: return TouchEvent::TOUCH_BEGIN;
    case TouchPhase::moved: return TouchEvent::TOUCH_MOVE;
    case TouchPhase::stationary: return std::nullopt;
    default: return TouchEvent::TOUCH_END;
    }
}

} // namespace

TouchInputManager::TouchInputManager() {
    platform().input().simulateMouseWithTouches(false);
}

void TouchInputManager::update() {
    const Input& input = platform().input();
    for (const TouchReport& touch : input.touches()) {
        const Point share = Remap(touch.position);
        processTouch(touch.fingerId, touch.phase, share.x, share.y);
    }

    const MouseReport& mouse = input.mouse();
    const Point cursor = Remap(mouse.position);
    // Three separate tests in this order, so a button pressed and released within one frame still
    // claims the main touch before giving it up. A move in the same frame as the press has the
    // same position, so it sends TOUCH_MOVE but no MOUSE_MOVE.
    if (mouse.pressed)
        processTouch(Mouse, TouchPhase::began, cursor.x, cursor.y);
    if (mouse.held)
        processTouch(Mouse, TouchPhase::moved, cursor.x, cursor.y);
    if (mouse.released)
        processTouch(Mouse, TouchPhase::ended, cursor.x, cursor.y);
    if (mouse.scroll != 0)
        processScroll(mouse.scroll);
}

int TouchInputManager::numTouches() {
    return static_cast<int>(platform().input().touches().size());
}

void TouchInputManager::ReleaseMainTouch() {
    // The end is reported at raw 0, 0, so the pointer and the MOUSE_UP land in the stage's
    // top-left corner, not where the drag was.
    if (_mainTouch != None)
        processTouch(_mainTouch, TouchPhase::ended, 0, 0);
}

void TouchInputManager::processTouch(int id, TouchPhase phase, double rawTouchX, double rawTouchY) {
    // Done before the comparison below, so that the claiming touch gets its own MOUSE_DOWN. A
    // second finger already down does not inherit the role when the first lifts; that takes a new
    // press.
    if (phase == TouchPhase::began && _mainTouch == None)
        _mainTouch = id;
    const Point onStage{touchToStageX(rawTouchX), touchToStageY(rawTouchY)};
    if (id == _mainTouch)
        processMainTouch(phase, onStage);
    if (const auto type = touchEventOf(phase))
        Lib::stage().dispatchEvent(TouchEvent(*type, id, onStage.x, onStage.y));
}

void TouchInputManager::processMainTouch(TouchPhase phase, Point onStage) {
    const Point before = std::exchange(Lib::stage().pointer, onStage);
    switch (phase) {
    case TouchPhase::began:
        dispatch(MouseEvent::MOUSE_DOWN, onStage);
        dispatch(MouseEvent::CLICK, onStage);
        break;
    case TouchPhase::moved:
        // A drift from 10.4 to 10.6 crosses into another unit and sends a move; one from 10.6 to
        // 11.2 does not.
        if (!inSameStageUnit(before, onStage))
            dispatch(MouseEvent::MOUSE_MOVE, onStage);
        break;
    case TouchPhase::stationary: break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        dispatch(MouseEvent::MOUSE_UP, onStage);
        _mainTouch = None;
        break;
    }
}

Sprite* TouchInputManager::hitTest(Sprite& sprite) {
    if (!sprite.mouseEnabled || !sprite.visible)
        return nullptr;
    if (const auto* renderable = dynamic_cast<const Renderable*>(&sprite);
        renderable && renderable->isUnderPointer())
        return &sprite;
    if (!sprite.mouseChildren)
        return nullptr;

    // Backwards, since later children lie on top and the first hit wins.
    for (int i = sprite.numChildren() - 1; i >= 0; --i)
        if (Sprite* hit = hitTest(*sprite.getChildAt(i)))
            return hit;
    return nullptr;
}

void TouchInputManager::dispatch(EventType<MouseEvent> type, Point onStage, double delta) {
    MouseEvent event(type);
    event.target = hitTest(Lib::stage());
    event.stageX = onStage.x;
    event.stageY = onStage.y;
    event.delta = delta;

    if (event.target)
        event.target->dispatchEvent(event);
    Lib::stage().dispatchEvent(event);
}

// The wheel turns where the cursor is, whether or not a press put the stage's pointer there.
void TouchInputManager::processScroll(double delta) {
    const Point cursor = Remap(platform().input().mouse().position);
    dispatch(MouseEvent::MOUSE_WHEEL, {touchToStageX(cursor.x), touchToStageY(cursor.y)}, delta);
}

// On an 800 by 600 screen, pixel (200, 150) becomes (0.25, 0.75). A size of 0 counts as 1, which
// avoids a division by zero.
Point TouchInputManager::Remap(glm::vec2 pixel) {
    const Screen screen = platform().host().screen();
    const double width = std::max(screen.width, 1);
    const double height = std::max(screen.height, 1);
    return {pixel.x / width, (height - pixel.y) / height};
}

double TouchInputManager::touchToStageX(double value) {
    return Settings::STAGE_W * value;
}

double TouchInputManager::touchToStageY(double value) {
    return Settings::STAGE_H * value;
}
