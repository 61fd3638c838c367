/*
 * Runs one row of the options, which acts either on a click or after a hold. A click flips the
 * setting, calls the option's callback and refreshes the value shown. A press on a held row starts
 * a tween on _progress, whose end calls the callback, and a release before that calls it off.
 */
#include "ui/menu/OptionsRow.h"

#include "display/Lib.h"
#include "display/Stage.h"
#include "display/events/MouseEvent.h"
#include "effects/SoundManager.h"
#include "util/settings/Settings.h"

#include <utility>

namespace {

constexpr int TEXT_SIZE = 22;
constexpr int LINE_HEIGHT = 42;
constexpr double COLUMN_X = 140;
constexpr double HOLD_SECONDS = 2;

// In columns at -140 and 140 these boxes span -338 to -78 and -58 to 202, which leaves 20 between
// neighbours.
constexpr Rectangle TOGGLE_BOUNDS{-198, -5, 260, 30};
constexpr Rectangle HOLD_BOUNDS{-268, -5, 400, 30};

} // namespace

OptionsRow::OptionsRow(int gridIndex, Option option)
    : BarTextButton(option.text, {FontSettings::MUTED, TEXT_SIZE}), _option(std::move(option)),
      _valuelabel(FontSettings::getDefaultTextField(TEXT_SIZE, FontSettings::MUTED)) {
    index = gridIndex;
    const int line = index / 2;
    setY(line * LINE_HEIGHT);
    setAlpha(0);

    _textfield.setX(_option.requireHold ? -250 : -175);
    setClickBox(_option.requireHold ? HOLD_BOUNDS : TOGGLE_BOUNDS);
    addChild(_valuelabel);
    updateText();

    addEventListener(MouseEvent::MOUSE_DOWN, this, &OptionsRow::handleMouseDown);
    addEventListener(MouseEvent::CLICK, this, &OptionsRow::handleClick);
    // Listens on the stage, so that a release outside the row ends the hold too.
    Lib::stage().addEventListener(MouseEvent::MOUSE_UP, this, &OptionsRow::handleMouseUp);
}

void OptionsRow::updateText() {
    if (_option.requireHold)
        return;
    if (_option.labelCallb)
        _valuelabel.setText(_option.labelCallb() + " ");
    else
        _valuelabel.setText(getValue() ? "on " : "off ");
}

double OptionsRow::homeX() const {
    if (_option.requireHold || centered)
        return 0;
    return index % 2 == 0 ? -COLUMN_X : COLUMN_X;
}

void OptionsRow::handleMouseDown() {
    SoundManager::play(Sfx::room_select);
    const Rectangle& box = clickBox();
    renderer->drawFilledRect(Settings::COLOR_OUTLINE, 0.1, box.x, box.y, box.width, box.height);

    if (_option.requireHold)
        Tweens::alongside(*this, HOLD_SECONDS, {{&OptionsRow::_progress, HOLD_SECONDS}}).onComplete([this] {
            handleHoldComplete();
        });
}

void OptionsRow::handleClick() {
    if (_option.requireHold)
        return;
    if (_option.doToggle)
        toggleValue();
    // Runs after the flip, because handlers read the new value, and before updateText, because
    // labelCallb may depend on what it changes.
    _option.callb();
    updateText();
}

void OptionsRow::handleMouseUp() {
    renderer->clearGraphics();
    Tweens::stop(*this, _progress);
    // The next hold starts from nothing and needs the full two seconds.
    _progress = 0;
}

void OptionsRow::handleHoldComplete() {
    SoundManager::play(Sfx::room_build_cancel);
    renderer->clearGraphics();
    _option.callb();
}

bool OptionsRow::getValue() const {
    // std::get throws if the key names a setting that is not a bool. Rows that are held return
    // before they get here.
    return *std::get<bool*>(Settings::findField(_option.key).value());
}

void OptionsRow::toggleValue() {
    *std::get<bool*>(Settings::findField(_option.key).value()) = !getValue();
}
