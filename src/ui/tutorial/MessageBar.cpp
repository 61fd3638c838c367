/*
 * Colours the known words of a message and lays it out as runs of text side by side on one line.
 * setMessage cuts the text up and adds up its width, and show centres by that width, so the
 * message has to be set before the bar is shown. The bar fades through GUIBase, while the text
 * inside it slides by a tween of its own.
 */
#include "ui/tutorial/MessageBar.h"

#include "platform/FontTag.h"
#include "platform/Strings.h"
#include "population/TaskManager.h"
#include "station/BuildManager.h"
#include "station/GameEvents.h"
#include "ui/widgets/FontSettings.h"
#include "util/settings/Settings.h"

#include <cmath>

namespace {

constexpr int TEXT_SIZE = 27;
constexpr double SPACE_PAD = 3;
constexpr double SLIDE_DISTANCE = 30;

} // namespace

MessageBar::MessageBar() {
    setY(140);
    _text.setY(17);
    addChild(_text);
    setAlpha(0);
    mouseEnabled = false;
    mouseChildren = false;
}

void MessageBar::setMessage(const std::string& newMessage) {
    if (newMessage == _message)
        return;
    _message = newMessage;
    _runs.clear();
    _textWidth = 0;
    // The marked-up string is a temporary that lives until split returns, so no view into it may
    // be kept.
    split(colorKeywords(_message));
}

void MessageBar::show(bool instant) {
    GUIBase::show(instant);
    _text.setX(centeredX() - SLIDE_DISTANCE);
    Tweens::to(_text, duration(instant, durationShow), {{X, centeredX()}}).ease(Easing::quadOut);
    dispatchEvent(MessageBarEvent(MessageBarEvent::SHOW));
}

void MessageBar::hide(bool instant) {
    GUIBase::hide(instant);
    // Starts from where the text is now, so a hide in the middle of the slide in does not make it
    // jump.
    Tweens::to(_text, duration(instant, durationHide), {{X, _text.x() + SLIDE_DISTANCE}})
        .ease(Easing::quadIn);
    dispatchEvent(MessageBarEvent(MessageBarEvent::HIDE));
}

void MessageBar::handleResize() {
    renderer->clearGraphics();
    renderer->drawFilledRect(0x202735, 0.7, -30, 0, Settings::STAGE_W + 60, 60);

    // Moves the text without a call to show, which would send SHOW again and restart the slide.
    if (isWanted()) {
        Tweens::stop(_text);
        _text.setX(centeredX());
    }
}

// The tasks come first, so that "food service" is not taken for food.
std::string MessageBar::colorKeywords(std::string text) {
    for (const TaskType task : TaskManager::taskTypes)
        text = colorize(text, Settings::getTaskName(task), Settings::getTaskColor(task));
    for (const CellType room : BuildManager::cellTypes)
        text = colorizePlural(text, Settings::getRoomName(room), Settings::getCellColor(room));

    text = colorize(text, "pink", Settings::COLOR_MATERIAL);
    text = colorizePlural(text, "particle field", Settings::COLOR_MATERIAL);
    text = colorize(text, "energy", Settings::COLOR_ENERGY);
    text = colorize(text, "food", Settings::COLOR_FOOD);
    text = colorizePlural(text, "material", Settings::COLOR_MATERIAL);
    return colorize(text, "sludge", Settings::COLOR_RAW_FOOD);
}

void MessageBar::split(std::string_view text) {
    // With energy as its only coloured word, "more energy now" gives three runs: outline colour,
    // energy colour and outline colour again.
    while (const std::optional<FontTag> tag = FontTag::find(text)) {
        addRun(tag->before, Settings::COLOR_OUTLINE);
        addRun(tag->word, tag->color);
        text = tag->after;
    }
    if (!text.empty())
        addRun(text, Settings::COLOR_OUTLINE);
}

void MessageBar::addRun(std::string_view text, Color color) {
    TextField& run =
        _runs.emplace_back(FontSettings::getDefaultTextFormat(TEXT_SIZE, color), Settings::STAGE_W);

    // Where a coloured word has taken a comma with it, the blank after that would make a second gap.
    run.setText(concat(trim(text), " "));
    run.setX(_textWidth);
    _text.addChild(run);
    _textWidth += run.textWidth() + SPACE_PAD;
}

double MessageBar::centeredX() const {
    // Cut to a whole number: 301 units left over give 150. A text wider than the stage gets a
    // negative x and hangs over on both sides.
    return std::trunc((Settings::STAGE_W - _textWidth) / 2);
}
