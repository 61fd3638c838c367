#pragma once

#include "display/text/TextField.h"
#include "ui/hud/BarStyle.h"
#include "ui/widgets/GUIBase.h"
#include "util/Enumerations.h"

#include <deque>
#include <optional>

class BuildManager;
class InputManager;

// The room bar along the top: a slot for each type, with its price. A press chooses a type, and dragging down
// out of the bar brings out a room of it and hands the finger over to the input manager.
class RoomTypePicker final : public GUIBase {
public:
    RoomTypePicker(BuildManager& build, InputManager& input);

    void handleResize() override;

    // The tutorial's pulse on one slot, at a time in seconds.
    void drawHighlight(std::optional<CellType> type, double time);

    // The type that a finger on the bar has chosen, for as long as it is there.
    std::optional<CellType> pressedType() const { return _pointerInMenu ? _roomType : std::nullopt; }

private:
    TweenGoals<Sprite> getShowValues() const override { return {{Y, 0}}; }
    TweenGoals<Sprite> getHideValues() const override { return {{Y, BarStyle::ABOVE_SCREEN}}; }

    void handleTouch();
    void handleMouseMove();
    void handleTouchUp();

    void layOutSlot(CellType type, double left);
    void addLabel(const std::string& text, const TextFormat& format, int width, Point position);
    void render();
    void drawSelection(Renderable& layer, CellType type, double opacity) const;
    double slotLeft(CellType type) const;

    BuildManager& _build;
    InputManager& _input;

    Renderable _text;
    Renderable _highlight;
    Renderable _selections;
    std::deque<TextField> _labels;

    // The stage x of the first slot's left edge, and the width of a slot.
    static constexpr int _base_offset = 185;
    int _item_offset = 0;
    std::optional<CellType> _roomType;
    bool _pointerInMenu = false;
};
