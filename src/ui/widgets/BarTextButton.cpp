/*
 * Slides a button's label and icon in from the right, each button 0.2 seconds after the one before
 * it by index.
 */
#include "ui/widgets/BarTextButton.h"

namespace {

constexpr double LABEL_X_BESIDE_ICON = 30;
constexpr double SLIDE_DISTANCE = 60;
constexpr double STAGGER = 0.2;
constexpr double DISABLED_ALPHA = 0.6;

} // namespace

void BarTextButton::show(bool instant) {
    TextButton::show(instant);
    slideIn(_textfield, _icon ? LABEL_X_BESIDE_ICON : 0, instant);
    if (_icon)
        slideIn(*_icon, 0, instant);
}

void BarTextButton::slideIn(Sprite& part, double homeX, bool instant) {
    if (!instant) {
        part.setX(homeX + SLIDE_DISTANCE);
        part.setAlpha(0);
    }
    // The button at index 3 waits 0.6 seconds, while an instant show does not wait.
    Tweens::to(part, duration(instant, 1), {{X, homeX}, {ALPHA, _enabled ? 1 : DISABLED_ALPHA}})
        .ease(Easing::quadOut)
        .delay(instant ? 0 : index * STAGGER);
}
