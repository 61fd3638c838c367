/*
 * Lays the room types out across the bar, and turns a press into a choice and a drag out of the
 * bar into a room. A press adds listeners to the stage, which follow the finger until it is lifted
 * and are then removed. The chosen type and whether the finger is on the bar are kept apart, so
 * the type outlasts the press although pressedType no longer reports it. Slot positions derive
 * from the slot width, which handleResize works out before it lays anything out.
 */
#include "ui/hud/RoomTypePicker.h"

#include "display/Lib.h"
#include "display/Stage.h"
#include "display/geometry/Math.h"
#include "effects/SoundManager.h"
#include "station/BuildManager.h"
#include "station/GameEvents.h"
#include "ui/widgets/FontSettings.h"
#include "util/settings/Settings.h"
#include "view/InputManager.h"

#include <algorithm>

namespace {

constexpr auto& SLOTS = BuildManager::cellTypes;
constexpr double RIGHT_MARGIN = 5;
constexpr double UNSELECTED_ALPHA = 0.01;

// Left to right, as the icons have them.
constexpr std::array PRICE_ORDER{Resource::energy, Resource::material, Resource::food};
constexpr double PRICE_SPACING = 31;
constexpr int NAME_WIDTH = 100;
constexpr int PRICE_WIDTH = 22;

} // namespace

RoomTypePicker::RoomTypePicker(BuildManager& build, InputManager& input) : _build(build), _input(input) {
    addChild(_text);
    addChild(_highlight);
    addChild(_selections);
    _selections.buttonMode = true;

    build.addEventListener(BuildEvent::ROOM_CHANGE, this, &RoomTypePicker::render);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &RoomTypePicker::handleTouch);
}

void RoomTypePicker::handleResize() {
    const double width = Settings::STAGE_W;
    const double bottom = Settings::GUI_TOP_END;
    // Rounded down to whole pixels: five slots on a stage 1000 wide would get 810 / 5 = 162 each.
    _item_offset = floorToInt((width - RIGHT_MARGIN - _base_offset) / SLOTS.size());
    setClickBox({0, 0, width, bottom});

    // The tab that hangs from its left end lies behind the queue of shapes.
    renderer->clearGraphics();
    renderer->drawFilledRect(BarStyle::COLOR, BarStyle::ALPHA, 0, 0, width, bottom);
    renderer->drawQuad(BarStyle::COLOR, BarStyle::ALPHA,
                       {{{0, bottom}, {157, bottom}, {0, bottom + 37}, {121, bottom + 37}}});

    _labels.clear();
    _text.renderer->clearGraphics();
    for (const CellType type : SLOTS)
        layOutSlot(type, slotLeft(type));
    render();

    GUIBase::handleResize();
}

void RoomTypePicker::drawHighlight(std::optional<CellType> type, double time) {
    _highlight.renderer->clearGraphics();
    // A type without a slot would otherwise be drawn past the last one. The opacity swings between
    // 0.1 and 0.3, about once every 3.1 seconds.
    if (type && std::ranges::count(SLOTS, *type) > 0)
        drawSelection(_highlight, *type, std::sin(2 * time) * 0.1 + 0.2);
}

void RoomTypePicker::handleTouch() {
    if (!_build.station().alive())
        return;

    Stage& stage = Lib::stage();
    _pointerInMenu = true;
    // Left of the first slot, where the tab hangs, a press chooses floor.
    if (stage.mouseX() < _base_offset)
        _roomType = CellType::floor;
    // The slots are tested as upright boxes, although they are drawn slanted. A press that falls
    // in none of them, such as in the right margin, keeps the earlier choice.
    for (const CellType type : SLOTS)
        if (stage.mouseX() > slotLeft(type) && stage.mouseX() < slotLeft(type) + _item_offset)
            _roomType = type;

    // A room that is already out is asked to change at once. Without one, the choice waits for the
    // drag.
    if (_build.room())
        _build.showRoom(_roomType);
    SoundManager::play(Sfx::room_type_select);

    // These are on the stage because the finger has to be followed after it leaves the bar.
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &RoomTypePicker::handleTouchUp);
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &RoomTypePicker::handleMouseMove);
    render();
}

void RoomTypePicker::handleMouseMove() {
    if (!_build.station().alive() || !_roomType)
        return;

    const double fingerY = Lib::stage().mouseY();
    if (fingerY < Settings::GUI_TOP_END) {
        // A finger that comes back to the bar can bring out a room again on its next way down.
        _pointerInMenu = true;
    } else if (fingerY > Settings::GUI_TOP_END && _pointerInMenu) {
        _build.showRoom(_roomType);
        _input.startDrag(InputMode::move, true);
        // Makes each crossing count once, so further moves below the bar do nothing here.
        _pointerInMenu = false;
    }
}

void RoomTypePicker::handleTouchUp() {
    Lib::stage().removeEventListener(MouseEvent::MOUSE_UP, this, &RoomTypePicker::handleTouchUp);
    Lib::stage().removeEventListener(MouseEvent::MOUSE_MOVE, this, &RoomTypePicker::handleMouseMove);
    _pointerInMenu = false;
    render();
}

void RoomTypePicker::layOutSlot(CellType type, double left) {
    // The contents start 60 to the left of the slot's middle, on a whole pixel. A slot at 185 that
    // is 162 wide gives 266 - 60 = 206, and prices at 214, 245 and 276.
    const double anchor = std::floor(left + _item_offset / 2.0) - 60;
    addLabel(concat(Settings::getRoomName(type), " "),
             FontSettings::getDefaultTextFormat(25, Settings::getCellColor(type)), NAME_WIDTH,
             {anchor + 30, 30});
    _text.renderer->drawTexturedRectFixedSize("room-price-icons", anchor - 1, 64);

    Point position{anchor + 8, 62};
    for (const Resource resource : PRICE_ORDER) {
        addLabel(concat(Settings::getRoomPrice(type).of(resource), " "),
                 FontSettings::getDefaultTextFormat(15, Settings::getResourceColor(resource)), PRICE_WIDTH,
                 position);
        position.x += PRICE_SPACING;
    }
}

void RoomTypePicker::addLabel(const std::string& text, const TextFormat& format, int width, Point position) {
    // The deque leaves each label where it is while more are added.
    TextField& label = _labels.emplace_back(format, width);
    label.setText(text);
    label.setPosition(position.x, position.y);
    _text.addChild(label);
}

void RoomTypePicker::render() {
    _selections.renderer->clearGraphics();
    for (const CellType type : SLOTS) {
        // A slot stays lit after the finger has gone, for as long as a room of its type is out.
        const bool isSelected = pressedType() == type || (_build.room() && _build.room()->type() == type);
        drawSelection(_selections, type, isSelected ? BarStyle::SELECTED_ALPHA : UNSELECTED_ALPHA);
    }
}

void RoomTypePicker::drawSelection(Renderable& layer, CellType type, double opacity) const {
    const double left = slotLeft(type);
    const double right = left + _item_offset;
    // The sides lean by 95 over a height of 96, and the left one crosses the slot's left edge
    // about halfway down. Each quad reaches 6 past the start of the next one.
    layer.renderer->drawQuad(Settings::getCellColor(type), opacity,
                             {{{left + 48, 0}, {right + 54, 0}, {left - 47, 96}, {right - 41, 96}}});
}

double RoomTypePicker::slotLeft(CellType type) const {
    // The first slot starts at 185, and with a width of 162 the second starts at 347.
    return _base_offset +
           static_cast<double>((std::ranges::find(SLOTS, type) - SLOTS.begin()) * _item_offset);
}
