/*
 * Builds the credit lines once, in the constructor, and replays their staggered entrance whenever
 * the panel is shown without the instant flag.
 */
#include "ui/menu/Credits.h"

#include "display/Lib.h"
#include "display/Services.h"
#include "display/events/MouseEvent.h"
#include "ui/widgets/FontSettings.h"

namespace {

constexpr std::string_view MAKERS = "      the tovimarnet contributors ";
constexpr double ROW_HEIGHT = 25;
constexpr double STAGGER = 0.5;

} // namespace

// Row 2 is left out, which sets the two credits apart.
Credits::Credits() {
    addLine(0, "design, visuals and programming ", FontSettings::MUTED);
    addLine(1, MAKERS, FontSettings::BRIGHT)
        .addEventListener(MouseEvent::CLICK, this, &Credits::handleClickName);
    addLine(3, "music and sound ", FontSettings::MUTED);
    addLine(4, MAKERS, FontSettings::BRIGHT)
        .addEventListener(MouseEvent::CLICK, this, &Credits::handleClickName);
    setAlpha(0);
}

void Credits::show(bool instant) {
    // The panel itself appears at once because the lines do their own fading.
    showWithoutTween();
    if (instant)
        return;

    for (TextField& line : _texts) {
        // The row is recovered from the line's height: y 75 is row 3, which waits 0.5 * 4 = 2
        // seconds and arrives after 4.
        const double row = line.y() / ROW_HEIGHT;
        line.setX(-200);
        line.setAlpha(0);
        Tweens::to(line, 2, {{X, -142}, {ALPHA, 1}}).ease(Easing::quadOut).delay(STAGGER * (row + 1));
    }
}

void Credits::handleResize() {
    GUIBase::handleResize();
    setPosition(stageSize().x / 2 - 30, stageSize().y / 2 + 40);
}

TextField& Credits::addLine(int row, std::string_view text, Color color) {
    // The deque keeps this reference valid when later lines are added.
    TextField& line = _texts.emplace_back(FontSettings::getDefaultTextFormat(24, color), 400);
    line.setText(text);
    line.setY(row * ROW_HEIGHT);
    addChild(line);
    return line;
}

// The contributors have no web address, so their lines are given no click box either.
void Credits::handleClickName() {
    Lib::getURL(URLRequest());
}
