/*
 * Turns mouse, touch and controller input into camera movement, room placement and selection. The
 * event handlers record presses and fingers as they come; update then reads them, and either drags
 * the pending room or derives a speed that moveCamera applies. startDrag chooses between moving
 * and panning, and that mode decides what a tap, a second finger and the sticks may do until
 * update clears it. setGUI has to come before the first mouse event, because the handlers ask the
 * GUI whether a menu is open.
 */
#include "view/InputManager.h"

#include "display/Lib.h"
#include "display/Services.h"
#include "display/Stage.h"
#include "display/geometry/Math.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "station/BuildManager.h"
#include "station/GameEvents.h"
#include "util/settings/Settings.h"
#include "view/RenderManager.h"
#include "view/StageBounds.h"

#include <algorithm>
#include <limits>

namespace {

// A room dragged this near the bottom of the stage is put away.
constexpr int BOTTOM_BAND = 75;

// A pending room this far off the stage at zoom 1 has been left behind.
constexpr double LEFT_BEHIND_MARGIN = 100;

// Shares lost per frame.
constexpr double COASTING_FRICTION = 0.1;
constexpr double SPRING_BACK = 0.05;

// In stage units per frame, for each axis. Friction only ever takes a share of the speed, so
// without this cut the view would creep on long after a drag.
constexpr double DEAD_ZONE = 0.05;

// No speed can be measured over a frame shorter than this.
constexpr double SHORTEST_FRAME = 0.01;

// In stage units: fingers that move 40 apart between two frames enlarge the zoom by a tenth.
constexpr double PINCH_DISTANCE_TO_DOUBLE = 400;
constexpr double WHEEL_STEP = 0.05;
constexpr double STICK_ZOOM_SPEED = -0.02;

double outsideDeadZone(double speed) {
    return std::abs(speed) < DEAD_ZONE ? 0 : speed;
}

// A floor can be selected only until it is constructed, and the core not at all.
bool canBeSelected(const Room& room) {
    return room.type() != CellType::core && !(room.type() == CellType::floor && room.constructed());
}

} // namespace

void InputManager::init() {
    Lib::trace("multitouch disabled by defines");
}

InputManager::InputManager(BuildManager& build, RenderManager& render) : _build(build), _render(render) {
    Stage& stage = Lib::stage();
    if (Multitouch::supportsTouchEvents) {
        stage.addEventListener(TouchEvent::TOUCH_BEGIN, this, &InputManager::handleTouch);
        stage.addEventListener(TouchEvent::TOUCH_MOVE, this, &InputManager::handleTouchMove);
        stage.addEventListener(TouchEvent::TOUCH_END, this, &InputManager::handleTouch);
        Multitouch::inputMode = MultitouchInputMode::TOUCH_POINT;
    }
    stage.addEventListener(MouseEvent::MOUSE_DOWN, this, &InputManager::handleMouseDown);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &InputManager::handleMouseUp);
    // Leaving the stage ends the press as a release does, so a drag does not go on without its
    // pointer.
    stage.addEventListener(Event::MOUSE_LEAVE, this, &InputManager::handleMouseUp);
    stage.addEventListener(MouseEvent::MOUSE_WHEEL, this, &InputManager::handleMouseWheel);
    stage.addEventListener(MouseEvent::RIGHT_MOUSE_DOWN, this, &InputManager::rotate);
}

void InputManager::update(double timeDelta) {
    // The main touch takes its position from the stage pointer here; the others get theirs from
    // handleTouchMove.
    _touch0.update(Lib::stage().pointer);
    _touch1.updateFull();
    for (Touch& finger : _fingers)
        finger.updateFull();

    // A press does nothing while it may still turn out to be a tap.
    if (_touch0.isClick())
        return;
    // With no mode left, updateSpeed lets the view coast and updateInputs accepts the sticks
    // again.
    if (!_touch0.isDown())
        _mode.reset();

    // A room drag zeroes the speed itself, so moveCamera does not pan along with it. When the drag
    // has no room to move, the camera is left alone for this frame.
    if (_mode != InputMode::move)
        updateSpeed(timeDelta);
    else if (!dragRoom())
        return;

    moveCamera(timeDelta);
    if (_mode == InputMode::pan)
        cancelRoomLeftBehind();
}

void InputManager::startDrag(std::optional<InputMode> mode, bool moveRoomToMouse) {
    _touch0.activate(Lib::stage().pointer, 0);
    _speed = {};

    Room* room = _build.room();
    // The threshold is in cells at zoom 1. Dividing by the zoom keeps the reach the same size on
    // the stage: 2.2 cells at zoom 1, but 1.1 at zoom 2.
    const double reach = Settings::DRAG_BLOCK_DISTANCE_THRESHOLD / _render.zoom();
    // An explicit move mode grabs the pending room however far away it is, and an explicit pan
    // never does. Without a pending room the press pans.
    const bool grabsRoom =
        room && (mode ? mode == InputMode::move : getNearestCellDistance(*room).distance < reach);
    _mode = grabsRoom ? InputMode::move : InputMode::pan;
    if (!grabsRoom)
        return;

    const Point finger = _render.screenToGrid(_touch0.current());
    if (moveRoomToMouse)
        room->offset = {floorToInt(finger.x), floorToInt(finger.y)};
    // Kept for the whole drag, so that the room stays where it was grabbed instead of jumping to
    // the finger.
    _roomDragOffset = finger - room->offset.toPoint();

    // A room taken from the bar is held a little above the finger, where it can be seen.
    if (moveRoomToMouse) {
        // In cells, and more of them when they are drawn smaller: 1.5 at zoom 2 but 3 at zoom 0.5.
        const double lead = 1 / _render.zoom() + 1;
        _roomDragOffset.offset(lead, lead);
    }
}

void InputManager::updateInputs(const ControllerInput& controller) {
    // Both buttons send the same event, which carries no direction.
    if (controller.rotateR)
        rotate();
    if (controller.rotateL)
        rotate();
    if (controller.menu)
        dispatchEvent(InputEvent(InputEvent::MENU));
    // A press owns the camera, so the sticks wait until update has cleared the mode.
    if (_mode)
        return;

    // Scrolling adds up from frame to frame; the cap below and the friction in updateSpeed keep it
    // in bounds.
    _speed -= controller.scroll;
    if (_speed.length() > Settings::MAX_SCROLL_SPEED)
        _speed.normalize(Settings::MAX_SCROLL_SPEED);
    // Scaled by the zoom so that the relative change is the same at every level: a stick y of -1
    // adds 0.04 per frame at zoom 2 and 0.02 at zoom 1.
    _zoomSpeed = controller.move.y * STICK_ZOOM_SPEED * _render.zoom();
}

int InputManager::touchCount() {
    return static_cast<int>(platform().input().touches().size());
}

void InputManager::handleMouseDown(const MouseEvent& event) {
    if (!event.target && !_gui->inMenu())
        startDrag();
}

// The mode is left in place, because click needs it to tell building from selecting.
void InputManager::handleMouseUp() {
    _touch0.deactivate();
    if (_touch0.isClick())
        click();
}

void InputManager::handleMouseWheel(const MouseEvent& event) {
    if (_gui->inMenu())
        return;

    const double oldZoom = _render.zoom();
    _render.setZoom(oldZoom * (event.delta > 0 ? 1 + WHEEL_STEP : 1 - WHEEL_STEP));

    // Zooming has carried the point under the cursor toward or away from the centre, so bring it back.
    const Point fromCenter = Point{event.stageX, event.stageY} - RenderManager::stageCenter();
    // Going from zoom 2 to 2.1 would carry a point 100 right of the centre to 105, so the view is
    // dragged by -5. The zoom is read again because setZoom clamps it: at a limit the ratio is 1
    // and nothing moves.
    _render.dragBy(fromCenter * (1 - _render.zoom() / oldZoom));
}

void InputManager::handleTouch(const TouchEvent& event) {
    // This comes before the mouse is turned away below, since the mouse can be the main touch too.
    followTouch(event);

    // The mouse is never a second finger, however many are resting beside it.
    if (event.touchPointID < 0)
        return;

    if (event.is(TouchEvent::TOUCH_END)) {
        if (event.touchPointID == _touch1.id())
            _touch1.deactivate();
        // Outside move mode, a turn waits until the second finger has proved to be a tap and not a
        // pinch. While a room is dragged, the turn was already sent when the finger went down, so
        // it must not be sent again here.
        const bool endsTwoFingerTap = touchCount() == 1 && _touch1.isClick();
        if (_mode != InputMode::move && endsTwoFingerTap)
            rotate();
        return;
    }

    if (_mode == InputMode::move && touchCount() >= 2)
        rotate();
    if (touchCount() == 2) {
        _zoomLastDist.reset();
        _touch1.activate({event.stageX, event.stageY}, event.touchPointID);
    }
}

void InputManager::handleTouchMove(const TouchEvent& event) {
    const Point position{event.stageX, event.stageY};
    // One finger can be both the second touch and an entry of _fingers. These are separate copies,
    // so each needs the new position.
    if (event.touchPointID == _touch1.id())
        _touch1.updatePartial(position);
    if (const auto finger = std::ranges::find(_fingers, event.touchPointID, &Touch::id);
        finger != _fingers.end())
        finger->updatePartial(position);
}

void InputManager::followTouch(const TouchEvent& event) {
    const int id = event.touchPointID;
    if (event.is(TouchEvent::TOUCH_END)) {
        if (id == _mainTouch)
            _mainTouch.reset();
        std::erase_if(_fingers, [id](const Touch& finger) { return finger.id() == id; });
        return;
    }

    // When the main touch lifts, a finger that is already down does not inherit its place; the
    // next one to go down does.
    if (!_mainTouch)
        _mainTouch = id;
    if (id >= 0)
        _fingers.emplace_back().activate({event.stageX, event.stageY}, id);
}

void InputManager::click() {
    if (_mode == InputMode::move) {
        dispatchEvent(InputEvent(InputEvent::BUILD));
        return;
    }
    // A tap that did not grab the pending room leaves the selection as it is.
    if (_build.room())
        return;

    Room* tapped = getNearestRoom();
    // Tapping the selected room again, empty space or a room that can't be selected clears the
    // selection.
    _build.setSelected(tapped && tapped != _build.selected() && canBeSelected(*tapped) ? tapped : nullptr);
}

void InputManager::rotate() {
    dispatchEvent(InputEvent(InputEvent::ROTATE));
}

bool InputManager::dragRoom() {
    const Point finger = _touch0.current();
    // The move mode is kept here, so a finger that comes back into the field reaches showRoom
    // below and the drag goes on.
    if (finger.y < Settings::GUI_TOP_END || finger.y > Settings::STAGE_H - BOTTOM_BAND) {
        if (_build.room())
            _build.cancelRoom();
        return false;
    }

    // A station that has died hands out no more rooms.
    _build.showRoom();
    if (!_build.room()) {
        _mode.reset();
        return false;
    }

    // With the finger at (7.4, 3.2) and a drag offset of (0.6, 0.5), the origin (6.8, 2.7) rounds
    // to cell (7, 3). The room moves, and MOVE is sent, only when that cell changes.
    const Point origin = _render.screenToGrid(finger) - _roomDragOffset;
    if (const CellPos offset{roundToInt(origin.x), roundToInt(origin.y)}; offset != _build.room()->offset) {
        _build.moveRoom(offset);
        dispatchEvent(InputEvent(InputEvent::MOVE));
    }
    _speed = {};
    return true;
}

void InputManager::updateSpeed(double timeDelta) {
    if (_mode != InputMode::pan) {
        // Coasting: a speed of 10 drops to 9 after one frame.
        _speed -= _speed * COASTING_FRICTION * timeDelta;
        return;
    }

    const bool hasTwoFingers = touchCount() == 2;
    if (hasTwoFingers)
        followSecondFinger();
    // While the second finger may still be tapping, only the main touch pans and the zoom stays
    // put.
    const bool isPinching = hasTwoFingers && !_touch1.isClick();
    if (isPinching)
        pinch();

    // The main touch's delta spans two frames.
    const Point moved = isPinching ? (_touch0.delta() + _touch1.delta()) / 4 : _touch0.delta() / 2;
    // moveCamera multiplies by the same timeDelta, so the view keeps up with the finger, and the
    // speed is left over for coasting after release.
    _speed = timeDelta < SHORTEST_FRAME ? Point() : moved / timeDelta;
}

void InputManager::followSecondFinger() {
    const auto isSecond = [this](const Touch& finger) {
        return finger.isDown() && finger.id() != _mainTouch;
    };
    if (isSecond(_touch1))
        return;

    // The list is in order of arrival, so the finger that has been down longest is taken.
    if (const auto other = std::ranges::find_if(_fingers, isSecond); other != _fingers.end()) {
        _touch1 = *other;
        _zoomLastDist.reset();
    }
}

void InputManager::pinch() {
    const double distance = Point::distance(_touch0.current(), _touch1.current());
    // The first frame of a pinch has no earlier distance, so the spread is 0 and the zoom does not
    // jump.
    const double spread = distance - _zoomLastDist.value_or(distance);
    _render.setZoom(_render.zoom() * (1 + spread / PINCH_DISTANCE_TO_DOUBLE));
    _zoomLastDist = distance;
}

void InputManager::moveCamera(double timeDelta) {
    // Only the excess shrinks, so the pan eases back to the limit: with a limit of 1100, a pan of
    // 1200 becomes 1195 after one frame.
    if (const double panDistance = _render.pan.length(); panDistance > Settings::MAX_PAN)
        _render.pan.normalize(panDistance - (panDistance - Settings::MAX_PAN) * SPRING_BACK * timeDelta);

    _speed = {outsideDeadZone(_speed.x), outsideDeadZone(_speed.y)};
    _render.dragBy(_speed * timeDelta);
    _render.setZoom(_render.zoom() + _zoomSpeed * timeDelta);
}

void InputManager::cancelRoomLeftBehind() {
    const Room* room = _build.room();
    if (!room)
        return;

    // A copy, because gridToScreen overwrites its argument and the room's own offset must not
    // change.
    Point origin = room->offset.toPoint();
    const Point onStage = _render.gridToScreen(origin);
    if (!isNearStage(onStage, LEFT_BEHIND_MARGIN * _render.zoom()))
        _build.cancelRoom();
}

InputManager::NearestCell InputManager::getNearestCellDistance(const Grid& grid) const {
    const Point finger = _render.screenToGrid(_touch0.current());
    NearestCell nearest{nullptr, std::numeric_limits<double>::infinity()};
    // Cell positions are relative to the grid, hence the added offset. Of equally near cells the
    // first wins, and a grid without cells gives null at an infinite distance.
    for (const auto& cell : grid.cellsOrdered()) {
        const double distance = Point::distance((cell->getPosition() + grid.offset).toPoint(), finger);
        if (distance < nearest.distance)
            nearest = {cell.get(), distance};
    }
    return nearest;
}

Room* InputManager::getNearestRoom() const {
    const NearestCell nearest = getNearestCellDistance(_build.station());
    // At zoom 2 the tap must fall within 0.6 cells. An infinite distance fails here too, so the
    // cell is not null below.
    if (nearest.distance > Settings::CLICK_BLOCK_DISTANCE_THRESHOLD / _render.zoom())
        return nullptr;
    return _build.station().getRoom(nearest.cell->getPosition());
}
