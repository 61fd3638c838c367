/*
 * Plays the closing scene as one timeline of tweens that are set up together, each delayed to the
 * start of its step. Building or showing the panel puts the actors back in their opening state.
 * The timeline starts once the panel is fully shown, and takes its goals from the positions that
 * reset left. When the panel is fully hidden, the remaining tweens are stopped and the music comes
 * back. Shapes with fields of their own are drawn again as those fields change, while alpha,
 * position and scale need no redraw.
 */
#include "ui/ending/EndingCinematic.h"

#include "effects/SoundManager.h"
#include "ui/widgets/FontSettings.h"
#include "util/Projection.h"

#include <array>
#include <numeric>

namespace {

// These index STEPS, so both must keep the same order and length. The two STANDS steps have no
// tween of their own and are pauses, from 18 to 19 s and from 20 to 21 s.
enum Step {
    RING_APPEARS,
    RING_FOLDS,
    MONOLITH_STANDS,
    BEAM_RISES,
    BEAM_STANDS,
    BEAM_WIDENS,
    MONOLITH_FADES,
    WINDOW_OPENS,
    TEXT_APPEARS
};

// In seconds.
constexpr std::array<double, 9> STEPS{3, 15, 1, 1, 1, 1, 4, 6, 3};

// How long the step lasts, or as a delay, when it starts.
double step(Step index, bool asDelay = false) {
    // A start is the sum of the steps before it, so BEAM_RISES starts at 3 + 15 + 1 = 19 s. The
    // 0.0 makes the sum a double, where a plain 0 would drop fractions of a second.
    if (asDelay)
        return std::accumulate(STEPS.begin(), STEPS.begin() + index, 0.0);
    return STEPS[index];
}

// Target is deduced from the object alone, so a braced list will do for the goals. The tween joins
// those the object already has, which lets one actor take part in several steps.
template <class Target>
Tween& during(Step index, Target& target, const TweenGoals<std::type_identity_t<Target>>& goals) {
    return Tweens::alongside(target, step(index), goals).delay(step(index, true));
}

// The finished monolith, which the window has to match. Its slab is lopsided, so it stands a little to the
// right.
constexpr double MONOLITH_SHIFT = 25;
constexpr double MONOLITH_RADIUS = 100;
constexpr double MONOLITH_STRETCH = 0.867;
constexpr double MONOLITH_OFFSET_Y = 84;
// At a radius of 100 the bent slab reaches from -86.6 to 36.6, which is 123 wide with its middle
// at -25. Moved right by MONOLITH_SHIFT, it is centred on the beam.
constexpr double BEAM_WIDTH = 123;

// At a radius of 0 the inner corners could not tell up from down.
constexpr double CLOSED_RADIUS = 0.1;

} // namespace

EndingCinematic::EndingCinematic()
    : _text(FontSettings::getDefaultTextField(30, Settings::COLOR_OUTLINE, Settings::STAGE_W)) {
    // A unit square about the origin, so its scale is its size in pixels and it grows both ways
    // from the middle.
    _white.renderer->drawFilledRect(0xFFFFFF, 1, -0.5, -0.5, 1, 1);
    _text.setText("the end.");
    for (Sprite* actor : cast())
        addChild(*actor);
    // Comes after the text is set, because the width of the text decides where it goes.
    reset();
}

void EndingCinematic::show(bool instant) {
    GUIBase::show(instant);
    // This stops tweens on the actors only, not one on the panel itself.
    reset();
}

void EndingCinematic::handleResize() {
    GUIBase::handleResize();
    renderer->clearGraphics();
    renderer->drawFilledRect(Settings::COLOR_BACKGROUND, 1, -100, -100, Settings::STAGE_W + 200,
                             Settings::STAGE_H + 200);
}

void EndingCinematic::handleShowComplete() {
    GUIBase::handleShowComplete();
    SoundManager::play(Sfx::ending);
    SoundManager::stopMusic();

    animateStars();
    animateMonolith();
    animateLight();
    during(TEXT_APPEARS, _text, {{ALPHA, 1}}).ease(Easing::quadIn);
}

void EndingCinematic::handleHideComplete() {
    GUIBase::handleHideComplete();
    // Otherwise the scene would play on under the hidden panel.
    stopTimeline();
    SoundManager::stop(Sfx::ending);
    SoundManager::startMusic();
}

std::array<Sprite*, 5> EndingCinematic::cast() {
    return {&_stars, &_white, &_whitehex, &_hex, &_text};
}

void EndingCinematic::reset() {
    stopTimeline();
    const Point middle = stageSize() / 2;

    _stars.setPosition(middle.x, middle.y);
    _stars.setScaleY(Projection::PERSPECTIVE);
    _stars.rotationOffset = 0;
    _stars.movementOffset = 0;
    _stars.starStretch = 0;
    _stars.radius = StarfieldRenderer::DEFAULT_RADIUS;
    _stars.render();

    _white.setPosition(middle.x, middle.y);
    _white.setScale(BEAM_WIDTH, 0);
    // A run that got as far as startWhiteHex leaves the beam hidden and the window shown, so both
    // flags are put back.
    _white.visible = true;

    _whitehex.setPosition(middle.x + MONOLITH_SHIFT, middle.y);
    _whitehex.innerRadius = MONOLITH_RADIUS;
    // The bend leaves the right side at only 0.37 of the radius. Two stage widths still put it
    // 0.73 of a width from the middle, which is off the stage.
    _whitehex.outerRadius = 2 * stageSize().x;
    _whitehex.offsetY = MONOLITH_OFFSET_Y;
    _whitehex.stretchY = MONOLITH_STRETCH;
    _whitehex.monolithRatio = 1;
    _whitehex.colorOffset = 255;
    _whitehex.visible = false;
    _whitehex.render();

    _hex.setPosition(middle.x, middle.y);
    // A ring 20 thick whose top and bottom corners stay 50 clear of the stage's edges.
    _hex.outerRadius = middle.y - 50;
    _hex.innerRadius = middle.y - 70;
    _hex.offsetY = 0;
    _hex.stretchY = 1;
    _hex.monolithRatio = 0;
    _hex.setAlpha(0);
    _hex.render();

    _text.setPosition(middle.x - _text.textWidth() / 2, middle.y - 15);
    _text.setAlpha(0);
}

void EndingCinematic::stopTimeline() {
    for (const Sprite* actor : cast())
        Tweens::stop(*actor);
}

void EndingCinematic::animateStars() {
    using Stars = StarfieldRenderer;
    const auto redraw = [this] { _stars.render(); };
    // The stars turn at 17.4 s, just before the monolith is finished at 18 s. The way back takes
    // 22 s and so ends at 39.4 s, after the text has fully appeared.
    const double turningPoint = step(MONOLITH_STANDS, true) - 0.6;

    // The field opens wider for the rush, and stays so as the streaks shrink back to stars.
    constexpr double RUSH_RADIUS = 1000;

    Tweens::to(_stars, turningPoint,
               {{&Stars::starStretch, 30}, {&Stars::radius, RUSH_RADIUS}, {&Stars::movementOffset, 10000}})
        .ease(Easing::quadInOut)
        .onUpdate(redraw);
    Tweens::alongside(_stars, step(MONOLITH_FADES, true),
                      {{&Stars::starStretch, 1}, {&Stars::radius, RUSH_RADIUS}, {&Stars::movementOffset, 0}})
        .delay(turningPoint)
        .ease(Easing::quadInOut)
        .onUpdate(redraw);
}

void EndingCinematic::animateMonolith() {
    using Ring = HexagonMonolith;
    // With the inner radius almost closed, the inner corners meet in two points about 84 above and
    // below the centre, and the ring becomes a solid slab.
    const TweenGoals<Ring> monolith{
        {X, _whitehex.x()},
        {&Ring::stretchY, MONOLITH_STRETCH},
        {&Ring::innerRadius, CLOSED_RADIUS},
        {&Ring::outerRadius, MONOLITH_RADIUS},
        {&Ring::offsetY, MONOLITH_OFFSET_Y},
        {&Ring::monolithRatio, 1},
    };

    during(RING_APPEARS, _hex, {{ALPHA, 1}}).ease(Easing::quadOut);
    during(RING_FOLDS, _hex, monolith).ease(Easing::quadInOut).onUpdate([this] { _hex.render(); });
    during(MONOLITH_FADES, _hex, {{ALPHA, 0}}).ease(Easing::quadOut);
}

void EndingCinematic::animateLight() {
    during(BEAM_RISES, _white, {{SCALE_Y, stageSize().y}}).ease(Easing::quadIn);
    // The easing pulls back first, so the beam narrows a little before it widens.
    during(BEAM_WIDENS, _white, {{SCALE_X, stageSize().x}}).ease(Easing::backIn).onComplete([this] {
        startWhiteHex();
    });
    // The hole grows until the inner radius meets the outer one and no white is left. The bend
    // makes it grow further to the left than to the right, which the move of 500 counters.
    during(WINDOW_OPENS, _whitehex,
           {{X, _whitehex.x() + 500}, {&HexagonMonolith::innerRadius, _whitehex.outerRadius}})
        .ease(Easing::quadIn)
        .onUpdate([this] { _whitehex.render(); });
}

// The swap does not show: the stage is white by now, and the hole in the new shape lies behind the
// monolith, which has yet to fade.
void EndingCinematic::startWhiteHex() {
    _whitehex.visible = true;
    _white.visible = false;
}
