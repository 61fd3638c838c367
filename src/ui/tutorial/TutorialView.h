/*
 * Gives the tutorial one interface to three widgets: messages go to the bar, swipe hints to the
 * finger mark, and room hints to a room bar that it holds only by reference.
 */
#pragma once

#include "progress/tutorial/TutorialDisplay.h"
#include "ui/hud/RoomTypePicker.h"
#include "ui/tutorial/MessageBar.h"
#include "ui/tutorial/TutorialSwipe.h"

// The panel through which the tutorial speaks and points.
class TutorialView final : public GUIBase, public TutorialDisplay {
public:
    explicit TutorialView(RoomTypePicker& roomBar);

    const std::string& message() const override { return bar.message(); }
    void setMessage(const std::string& text) override { bar.setMessage(text); }
    void showMessage() override { bar.show(); }
    void hideMessage(bool instant) override { bar.hide(instant); }
    bool messageIsShowing() const override { return bar.isShowing(); }
    bool messageInTransition() const override { return bar.inTransition(); }

    void hintSwipe(std::optional<Swipe> hint) override;
    void hintRoomType(std::optional<CellType> type, double time) override {
        _roomBar.drawHighlight(type, time);
    }

    MessageBar bar;
    TutorialSwipe swipe;

private:
    // Not owned, and has to outlive the view.
    RoomTypePicker& _roomBar;
};
