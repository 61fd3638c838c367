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
    for (const TouchReport& touch : input.touches())
        processTouch(touch.fingerId, touch.phase, Remap(touch.position));

    const MouseReport& mouse = input.mouse();
    const Point cursor = Remap(mouse.position);
    if (mouse.pressed)
        processTouch(Mouse, TouchPhase::began, cursor);
    if (mouse.held)
        processTouch(Mouse, TouchPhase::moved, cursor);
    if (mouse.released)
        processTouch(Mouse, TouchPhase::ended, cursor);
    if (mouse.scroll != 0)
        dispatch(MouseEvent::MOUSE_WHEEL, cursor, mouse.scroll);
}

void TouchInputManager::ReleaseMainTouch() {
    if (_mainTouch)
        processTouch(*_mainTouch, TouchPhase::ended, {});
}

void TouchInputManager::processTouch(int id, TouchPhase phase, Point onStage) {
    if (phase == TouchPhase::began && !_mainTouch)
        _mainTouch = id;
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
        if (!inSameStageUnit(before, onStage))
            dispatch(MouseEvent::MOUSE_MOVE, onStage);
        break;
    case TouchPhase::stationary: break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        dispatch(MouseEvent::MOUSE_UP, onStage);
        _mainTouch.reset();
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

Point TouchInputManager::Remap(glm::vec2 pixel) {
    const Screen screen = platform().host().screen();
    const double width = std::max(screen.width, 1);
    const double height = std::max(screen.height, 1);
    return {Settings::STAGE_W * static_cast<double>(pixel.x) / width,
            Settings::STAGE_H * (height - pixel.y) / height};
}
