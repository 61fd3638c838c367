/*
 * Keeps four buttons and a right-aligned description in step with the room being placed or the one
 * selected. Each update event from the build manager recomputes the cancel label, the visibility
 * of the buttons and the description, and clicks go back to the build manager as calls. The view
 * stores no room of its own, so the handlers that depend on one ask the build manager afresh.
 */
#include "ui/hud/SelectedBlockView.h"

#include "display/geometry/Math.h"
#include "platform/Strings.h"
#include "station/BuildManager.h"
#include "station/GameEvents.h"
#include "ui/hud/RoomTypePicker.h"
#include "util/settings/Settings.h"
#include "view/InputManager.h"

namespace {

constexpr int TEXT_SIZE = 20;
constexpr Color COLOR_CONFIRM = 0x14D900;

constexpr Point CANCEL_HOME{20, 154};
constexpr double CANCEL_BELOW_BAR_Y = 219;

// Long enough for the next message to follow the last without the button going back in between.
constexpr double CANCEL_RETURN_DELAY = 1.5;

// A type drawn in the floor colour gets the bright floor colour for its text, and other types keep
// their cell colour.
Color descriptionColor(CellType type) {
    const Color color = Settings::getCellColor(type);
    return color == Settings::COLOR_FLOOR ? Settings::COLOR_BRIGHT_FLOOR : color;
}

} // namespace

SelectedBlockView::SelectedBlockView(BuildManager& build, RoomTypePicker& roomPicker)
    : _build(build), _roomPicker(roomPicker),
      _cancel("cancel", {Settings::COLOR_OVERLAP, TEXT_SIZE, "cross", {0, 1}, 7, 17}),
      _confirm("build room", {COLOR_CONFIRM, TEXT_SIZE, "checkmark", {0, 0}, 4, 13}),
      _rotate("rotate room", {Settings::COLOR_OUTLINE, TEXT_SIZE, "rotate", {0, 0}, 4, 13}),
      _priority("prioritize", {Settings::COLOR_PRIORITY, TEXT_SIZE, "priority", {0, 2}, -7}),
      _description(FontSettings::getDefaultTextField(TEXT_SIZE, 0x000000, Settings::STAGE_W - 177)) {
    _cancelHolder.setPosition(CANCEL_HOME.x, CANCEL_HOME.y);
    _cancelHolder.addChild(_cancel);
    FontSettings::setAlign(_description, TextFormatAlign::RIGHT);
    // Starting at 157 with a width of STAGE_W - 177, the field ends 20 short of STAGE_W, and the
    // right-aligned text lines up there.
    _description.setPosition(157, 110);
    _description.mouseEnabled = false;
    for (Sprite* child :
         std::array<Sprite*, 5>{&_cancelHolder, &_confirm, &_rotate, &_priority, &_description})
        addChild(*child);

    build.addEventListener(BuildEvent::UPDATE, this, &SelectedBlockView::handleBuildUpdate);
    // The description also depends on the type pressed in the picker, so a press there refreshes
    // the text but leaves the buttons alone.
    roomPicker.addEventListener(InputManager::TOUCH_DOWN_EVENT, this, &SelectedBlockView::updateDescription);
    _cancel.addEventListener(InputManager::CLICK_EVENT, this, &SelectedBlockView::handleClickCancel);
    _confirm.addEventListener(InputManager::CLICK_EVENT, this, &SelectedBlockView::handleClickConfirm);
    _rotate.addEventListener(InputManager::CLICK_EVENT, this, &SelectedBlockView::handleClickRotate);
    _priority.addEventListener(InputManager::CLICK_EVENT, this, &SelectedBlockView::handleClickPriority);
}

void SelectedBlockView::handleResize() {
    // Rotating and prioritising share a line, as they are never on offer together.
    const Point corner = stageSize();
    _confirm.setPosition(corner.x - 122, corner.y - 188);
    _rotate.setPosition(corner.x - 129, corner.y - 148);
    _priority.setPosition(corner.x - 93, corner.y - 148);
    GUIBase::handleResize();
}

void SelectedBlockView::updateDescription() {
    // A selected room wins over one being placed, and the type pressed in the picker counts only
    // when there is neither. With none of the three the text is cleared.
    const Room* room = _build.selected() ? _build.selected() : _build.room();
    const std::optional<CellType> type = room ? room->type() : _roomPicker.pressedType();
    if (!type) {
        _description.setText("");
        return;
    }

    if (const Color color = descriptionColor(*type); color != _description.defaultTextFormat().color)
        _description.setDefaultTextFormat({TEXT_SIZE, color, TextFormatAlign::RIGHT});

    std::string text(Settings::getRoomDescription(*type));
    // A type that is merely pressed in the picker has no room behind it, hence the null check
    // before the module.
    if (room && room->module)
        text += concat("\n", room->module->info());
    _description.setText(text);
}

void SelectedBlockView::setAvoidBar(bool value) {
    Tweens::to(_cancelHolder, 0.5, {{Y, value ? CANCEL_BELOW_BAR_Y : CANCEL_HOME.y}})
        .ease(Easing::quadInOut)
        .delay(value ? 0 : CANCEL_RETURN_DELAY);
}

void SelectedBlockView::handleBuildUpdate() {
    const std::string label = cancelLabel();
    // An empty label is not written to the button, which keeps its last words while it is being
    // hidden below.
    if (!label.empty())
        _cancel.setText(label);

    const Room* selected = _build.selected();
    // Offered only while the selected room is unfinished, still has priority 0 and has a finished
    // doorstep. Once its priority is no longer 0, the next update hides the button.
    _priority.setVisible(selected && selected->constructionPriority == 0 && !selected->constructed() &&
                         selected->doorstep && selected->doorstep->constructed);
    _cancel.setVisible(!label.empty());
    _confirm.setVisible(_build.canBuild());
    _rotate.setVisible(_build.room() != nullptr);
    updateDescription();
}

// Tests the room being placed first, as cancelLabel() does, so that the click does what the label
// says. Change the two together.
void SelectedBlockView::handleClickCancel() {
    if (_build.room())
        _build.cancelRoom();
    else
        _build.removeRoom();
}

void SelectedBlockView::handleClickConfirm() {
    _build.buildRoom();
}

void SelectedBlockView::handleClickRotate() {
    _build.rotateRoom();
}

void SelectedBlockView::handleClickPriority() {
    // The selection is looked up again at the click rather than remembered from the last update,
    // and a click without one does nothing.
    if (Room* selected = _build.selected())
        _build.prioritize(*selected);
}

std::string SelectedBlockView::cancelLabel() const {
    if (_build.room())
        return "cancel";

    const Room* selected = _build.selected();
    if (!selected || !selected->isRemovable())
        return "";
    // Only a finished and claimed room names a refund. Rounding matters for the percentage: in
    // doubles 0.29 * 100 falls just below 29, and truncation would show 28.
    if (selected->constructed() && selected->isClaimed())
        return concat("disassemble room (returns ", roundToInt(Settings::SELL_ROOM_RETURN_RATIO * 100),
                      "% of value) ");
    return "cancel (no cost) ";
}
