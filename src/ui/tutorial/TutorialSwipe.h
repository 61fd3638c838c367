#pragma once

#include "display/Renderable.h"
#include "progress/tutorial/TutorialStep.h"

#include <optional>

// A finger mark that slides from one column of the task bar to another, again and again.
class TutorialSwipe final : public Renderable {
public:
    TutorialSwipe();

    // The swipe that is already running is left alone unless it is forced.
    void swipe(Swipe columns, bool force = false);
    void stop();
    bool hasSwipe() const { return _columns.has_value(); }

private:
    void handleResize();
    void update();

    Renderable _trail;
    Renderable _center;
    std::optional<Swipe> _columns;
    Point _from;
    Point _to;
    double _progress = 0;
};
