/*
 * Moves a widget between its four states by tweens. show and hide set a transition state at once
 * and the end of the tween settles it, so a widget being hidden stays visible until its fade is
 * over.
 */
#include "ui/widgets/GUIBase.h"

#include "util/settings/Settings.h"

void GUIBase::show(bool instant) {
    _state = State::SHOWTRANSITION;
    visible = true;
    Tweens::to<Sprite>(*this, duration(instant, durationShow), getShowValues())
        .ease(Easing::quadOut)
        .onComplete([this] { handleShowComplete(); });
}

void GUIBase::hide(bool instant) {
    _state = State::HIDETRANSITION;
    Tweens::to<Sprite>(*this, duration(instant, durationHide), getHideValues())
        .ease(Easing::quadIn)
        .onComplete([this] { handleHideComplete(); });
}

void GUIBase::handleResize() {
    if (isWanted())
        show(true);
    else
        hide(true);
}

Point GUIBase::stageSize() {
    return {static_cast<double>(Settings::STAGE_W), static_cast<double>(Settings::STAGE_H)};
}

void GUIBase::handleShowComplete() {
    _state = State::SHOWING;
}

void GUIBase::handleHideComplete() {
    _state = State::HIDDEN;
    visible = false;
}

void GUIBase::showWithoutTween() {
    // A hide still under way would otherwise end by setting the state to HIDDEN and visible to
    // false.
    Tweens::stop(*this);
    visible = true;
    setAlpha(1);
    _state = State::SHOWING;
}
