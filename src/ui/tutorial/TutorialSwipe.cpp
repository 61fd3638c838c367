/*
 * Slides a finger mark between two columns of the task bar by a repeating tween on _progress, from
 * which update works out place and alpha. _columns holds the running swipe: it lets a repeated
 * hint pass without a restart, and lets handleResize start the same swipe again with fresh
 * positions.
 */
#include "ui/tutorial/TutorialSwipe.h"

#include "display/Lib.h"
#include "display/Stage.h"
#include "display/tween/Tweens.h"
#include "ui/hud/TaskPicker.h"

#include <algorithm>

namespace {

// In stage units per second.
constexpr double SPEED = 100;
constexpr int REPEATS = 999;

} // namespace

TutorialSwipe::TutorialSwipe() {
    _trail.renderer->drawTexturedRectFixedSize("tutorial-swipe-trail", -124, -4);
    _center.renderer->drawTexturedRectFixedSize("tutorial-swipe-center", -30, -28);
    addChild(_trail);
    addChild(_center);
    mouseEnabled = false;
    visible = false;
    Lib::stage().addEventListener(Event::RESIZE, this, &TutorialSwipe::handleResize);
}

void TutorialSwipe::swipe(Swipe columns, bool force) {
    if (columns == _columns && !force)
        return;

    _columns = columns;
    _from = {TaskPicker::getSwipeX(columns.from), TaskPicker::getSwipeY()};
    _to = {TaskPicker::getSwipeX(columns.to), TaskPicker::getSwipeY()};
    _trail.setScaleX(_to.x > _from.x ? 1 : -1);
    _progress = 0;
    visible = true;
    update();

    // A distance of 250 takes 2.5 seconds.
    Tweens::to(*this, Point::distance(_from, _to) / SPEED, {{&TutorialSwipe::_progress, 1}})
        .ease(Easing::quadInOut)
        .repeat(REPEATS)
        .onUpdate([this] { update(); });
}

void TutorialSwipe::stop() {
    Tweens::stop(*this);
    visible = false;
    // Otherwise the same hint given again would be taken for a running swipe, and a resize would
    // bring the mark back.
    _columns.reset();
}

void TutorialSwipe::handleResize() {
    if (_columns)
        swipe(*_columns, true);
}

void TutorialSwipe::update() {
    const Point place = Point::interpolate(_to, _from, _progress);
    setPosition(place.x, place.y);

    const double remaining = 1 - _progress;
    // Both alphas are 0 at either end, which hides the jump back to the start. At 0.1 the mark has
    // 0.4 and the trail 0.2, and at 0.9 they have 0.8 and 0.2.
    _center.setAlpha(std::min({4 * _progress, 8 * remaining, 1.0}));
    _trail.setAlpha(2 * std::min(_progress, remaining));
}
