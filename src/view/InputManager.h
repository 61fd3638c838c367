#pragma once

#include "display/events/EventDispatcher.h"
#include "display/events/TouchEvent.h"
#include "view/Touch.h"

#include <optional>
#include <vector>

class BuildManager;
class Cell;
class Grid;
class RenderManager;
class Room;
class WorldOverlay;

// What a press is doing: moving the pending room, or the camera.
enum class InputMode { _null, move, pan };

// A game controller's sticks and buttons in one frame.
struct ControllerInput {
    Point scroll;
    Point move;
    bool rotateR = false;
    bool rotateL = false;
    bool menu = false;
};

// The gestures of the world. One finger drags the pending room or the view, and taps to build or to select;
// a second turns the room, or pinches; three fast-forward. It moves the camera and the selection itself, and
// sends InputEvents for the rest. Time is counted in frames.
class InputManager : public EventDispatcher {
public:
    static constexpr auto CLICK_EVENT = MouseEvent::CLICK;
    static constexpr auto TOUCH_DOWN_EVENT = MouseEvent::MOUSE_DOWN;
    static constexpr auto TOUCH_UP_EVENT = MouseEvent::MOUSE_UP;
    static constexpr auto TOUCH_MOVE_EVENT = MouseEvent::MOUSE_MOVE;

    static void init();

    InputManager(BuildManager& build, RenderManager& render);
    void setGUI(const WorldOverlay& gui) { _gui = &gui; }

    // Stops the view from coasting.
    void reset() { _speed = {}; }
    void update(double timeDelta);

    // Without a mode, a press near the pending room moves it and any other pans.
    void startDrag(std::optional<InputMode> mode = std::nullopt, bool moveRoomToMouse = false);
    void updateInputs(const ControllerInput& controller);

    // The mouse is not counted.
    static int touchCount();
    static bool fastForward() { return touchCount() > 2; }

private:
    struct NearestCell {
        const Cell* cell;
        double distance;
    };

    void handleMouseDown(const MouseEvent& event);
    void handleMouseUp();
    void handleMouseWheel(const MouseEvent& event);
    void handleTouch(const TouchEvent& event);
    void handleTouchMove(const TouchEvent& event);
    void followTouch(const TouchEvent& event);
    void click();
    void rotate();

    // False while there is no room under the finger.
    bool dragRoom();
    void updateSpeed(double timeDelta);

    // Lets another finger that is down take the place of a second finger that has lifted, or that was never
    // told apart from the others. That starts the pinch afresh.
    void followSecondFinger();
    void pinch();
    void moveCamera(double timeDelta);
    void cancelRoomLeftBehind();

    NearestCell getNearestCellDistance(const Grid& grid) const;
    Room* getNearestRoom() const;

    BuildManager& _build;
    RenderManager& _render;
    const WorldOverlay* _gui = nullptr;

    // It outlasts the press for as long as that is still a click.
    std::optional<InputMode> _mode;
    Touch _touch0;
    Touch _touch1;

    // Every finger on the screen, in the order they went down, each followed as the second finger is.
    std::vector<Touch> _fingers;

    // The main pointer, the mouse included: the shell's rule makes it the first touch to go down while there
    // is none.
    std::optional<int> _mainTouch;

    // In cells, from the dragged room's origin to the finger.
    Point _roomDragOffset;
    std::optional<double> _zoomLastDist;

    // In stage units per frame, and in zoom per frame.
    Point _speed;
    double _zoomSpeed = 0;
};
