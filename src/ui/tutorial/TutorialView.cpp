/*
 * Puts the message bar and the finger mark on one panel, and starts or stops swipes as hinted.
 */
#include "ui/tutorial/TutorialView.h"

TutorialView::TutorialView(RoomTypePicker& roomBar) : _roomBar(roomBar) {
    addChild(bar);
    addChild(swipe);
    mouseEnabled = false;
    mouseChildren = false;
}

void TutorialView::hintSwipe(std::optional<Swipe> hint) {
    if (hint)
        swipe.swipe(*hint);
    else if (swipe.hasSwipe())
        swipe.stop();
}
