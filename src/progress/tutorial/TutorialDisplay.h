#pragma once

#include "progress/tutorial/TutorialStep.h"

#include <optional>
#include <string>

// What the tutorial needs of the interface: a bar that slides one message in and out, and two kinds of hint.
class TutorialDisplay {
public:
    virtual ~TutorialDisplay() = default;

    virtual const std::string& message() const = 0;
    virtual void setMessage(const std::string& text) = 0;
    virtual void showMessage() = 0;
    virtual void hideMessage(bool instant) = 0;
    virtual bool messageIsShowing() const = 0;
    virtual bool messageInTransition() const = 0;

    // Both are told every frame, and none takes the hint away. The time is in seconds.
    virtual void hintSwipe(std::optional<Swipe> hint) = 0;
    virtual void hintRoomType(std::optional<CellType> type, double time) = 0;
};
