#pragma once

#include "ui/widgets/TextButton.h"

#include <string>

class BuildManager;
class RoomTypePicker;

// The buttons that act on the pending or the selected room, and the lines that describe it.
class SelectedBlockView final : public GUIBase {
public:
    SelectedBlockView(BuildManager& build, RoomTypePicker& roomPicker);

    void handleResize() override;
    void updateDescription();

    // Slides the cancel button out of the message bar's way, or after a while back.
    void setAvoidBar(bool value);

private:
    void handleBuildUpdate();
    void handleClickCancel();
    void handleClickConfirm();
    void handleClickRotate();
    void handleClickPriority();

    // Empty when there is nothing to cancel.
    std::string cancelLabel() const;

    BuildManager& _build;
    const RoomTypePicker& _roomPicker;

    // The holder slides and the button fades, so that neither tween halts the other.
    Sprite _cancelHolder;
    TextButton _cancel;
    TextButton _confirm;
    TextButton _rotate;
    TextButton _priority;
    TextField _description;
};
