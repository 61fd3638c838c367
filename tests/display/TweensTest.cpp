/*
 * Runs tweens on a simulated clock and checks the values they write, the callbacks they fire and
 * which of them are halted. Tweens::to() replaces what already runs on a target, while alongside()
 * and timer() add to it. Each advance() moves the clock and lets the tweens catch up in one step,
 * so a test picks exactly the moments that are sampled. Callbacks leave letters in a shared
 * string, whose order shows what ran and when. The later tests change the tween list, or destroy
 * targets, from within callbacks.
 */
#include "display/tween/Tweens.h"

#include "display/Sprite.h"
#include "support/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class TweensTest : public testing::Test, protected Runtime {
protected:
    // The callback keeps a pointer to the fixture, so it must not run after the fixture is gone.
    std::function<void()> note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Sprite sprite;
    std::string notes;
};

TEST_F(TweensTest, FollowsItsCurveAndEndsExactlyOnTheGoal) {
    // Without a curve the tween follows 1 - 2^(-10t), which gives 0.82322 at a quarter. The
    // negative value of backIn means that it first moves away from the goal.
    const struct {
        Easing::Curve curve;
        double atOneQuarter, atThreeQuarters;
    } cases[] = {{nullptr, 0.82322, 0.99448},
                 {Easing::quadIn, 0.0625, 0.5625},
                 {Easing::quadOut, 0.4375, 0.9375},
                 {Easing::quadInOut, 0.125, 0.875},
                 {Easing::backIn, -0.06414, 0.18259}};
    for (const auto& [curve, atOneQuarter, atThreeQuarters] : cases) {
        // The distance from 1.1 to 0.1 is one, so 1.1 - x is the progress itself, and half a
        // second out of two is a quarter.
        sprite.setX(1.1);
        Tween& tween = Tweens::to(sprite, 2, {{Sprite::X, 0.1}});
        if (curve)
            tween.ease(curve);

        advance(0.5);
        EXPECT_NEAR(sprite.x(), 1.1 - atOneQuarter, 1e-5);
        // Clears the dirty flag, so that finding it set below proves that the tween marked the
        // change.
        sprite.renderer->validateTransform();
        advance(1);
        EXPECT_NEAR(sprite.x(), 1.1 - atThreeQuarters, 1e-5);
        EXPECT_TRUE(sprite.renderer->dirtyTransform());
        advance(7);
        // Compared exactly, because 1.1 - 1.0 in doubles is not quite 0.1: the last step has to
        // store the goal rather than a computed value.
        EXPECT_EQ(sprite.x(), 0.1);
    }
}

TEST_F(TweensTest, ADelayedTweenTakesOverFromWhereAnEarlierOneEnds) {
    Tweens::to(sprite, 1, {{Sprite::X, 100}}).onComplete(note('a'));
    // The delayed tween must read its start when the delay is over, not when it is created. At 1.5
    // seconds it is halfway, and 100 + 100 * 0.25 = 125.
    Tweens::alongside(sprite, 1, {{Sprite::X, 200}})
        .delay(1)
        .ease(Easing::quadIn)
        .onUpdate(note('.'))
        .onComplete(note('b'));

    advance(0.5);
    advance(1);
    EXPECT_EQ(sprite.x(), 125);
    advance(1);
    advance(1);
    EXPECT_EQ(notes, "a..b");
}

TEST_F(TweensTest, RepeatsFromTheStartOrBackAndForth) {
    // Samples fall a quarter into each round: 16 * 0.0625 = 1 on the way out and 16 * 0.5625 = 9
    // on the way back. A count of 3 means four rounds, so a reflecting tween ends back at 0, while
    // a count of 2 ends at 16.
    const struct {
        int repeats;
        bool reflects;
        std::vector<double> everySecond;
        std::string completions;
    } cases[] = {{1, false, {1, 1, 16, 16, 16}, "!"},
                 {3, true, {1, 9, 1, 9, 0}, "!"},
                 {2, true, {1, 9, 1, 16, 16}, "!"},
                 {Tween::FOREVER, true, {1, 9, 1, 9, 1}, ""}};
    for (const auto& [repeats, reflects, everySecond, completions] : cases) {
        SCOPED_TRACE(repeats);
        sprite.setX(0);
        notes.clear();
        Tween& tween = Tweens::to(sprite, 1, {{Sprite::X, 16}}).ease(Easing::quadIn).onComplete(note('!'));
        tween.repeat(repeats);
        if (reflects)
            tween.reflect();

        std::vector<double> seen;
        while (seen.size() < everySecond.size()) {
            // The shorter first step keeps all later samples away from the turning points.
            advance(seen.empty() ? 0.25 : 1);
            seen.push_back(sprite.x());
        }
        EXPECT_EQ(seen, everySecond);
        EXPECT_EQ(notes, completions);
    }
}

TEST_F(TweensTest, ANewTweenHaltsThoseOfItsTargetAndNothingElse) {
    Sprite other;
    Tweens::to(sprite, 2, {{Sprite::X, 100}, {Sprite::Y, 100}}).ease(Easing::quadIn).onComplete(note('h'));
    Tweens::alongside(sprite, 1, {{Sprite::ROTATION, 90}}).delay(2).onComplete(note('w'));
    Tweens::timer(sprite, 2).onComplete(note('t'));
    Tweens::to(other, 2, {{Sprite::X, 1}}).onComplete(note('o'));
    // Halfway along quadIn both coordinates have covered a quarter of the way and stand at 25.
    advance(1);

    // Starts from 25, so one second later x is 25 + 100 * 0.25 = 50. The halted tween leaves y at
    // 25, and the waiting rotation is dropped too, while the timer and the other sprite's tween
    // still finish.
    Tweens::to(sprite, 2, {{Sprite::X, 125}}).ease(Easing::quadIn).onComplete(note('n'));
    advance(1);
    EXPECT_EQ(sprite.x(), 50);
    advance(5);
    EXPECT_EQ(sprite.y(), 25);
    EXPECT_EQ(sprite.rotation(), 0);
    EXPECT_EQ(notes, "ton");
}

TEST_F(TweensTest, StopsTheTweensOfOneField) {
    struct Dial : Tweenable {
        double held = 0;
        double turned = 0;
    } dial;
    Tweens::alongside(dial, 1, {{&Dial::held, 2}});
    Tweens::alongside(dial, 1, {{&Dial::turned, 2}});
    // The field is named by reference, which is enough to tell its tween from the other one on the
    // same target.
    Tweens::stop(dial, dial.held);
    advance(1);
    EXPECT_EQ(dial.held, 0);
    EXPECT_EQ(dial.turned, 2);
}

TEST_F(TweensTest, WithoutALengthNothingStartsAndNothingIsHalted) {
    sprite.visible = false;
    Tweens::to(sprite, 1, {{Sprite::X, 5}}).onComplete(note('a'));
    // Such a call can still be chained, but it must neither touch the sprite, run a callback, nor
    // halt the tween started before it.
    for (const double seconds : {0.0, -1.0})
        Tweens::to(sprite, seconds, {{Sprite::ALPHA, 0.5}}).onUpdate(note('.')).onComplete(note('r'));
    advance(1);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(sprite.alpha(), 1);
    EXPECT_FALSE(sprite.visible);
}

TEST_F(TweensTest, FadingShowsASpriteAtOnceAndHidesItAtTheEnd) {
    // A goal of alpha above zero shows the sprite at once, even during the delay, and a goal of
    // zero hides it at the end. Goals for other fields leave visibility alone, as does switching
    // the automatic off.
    const struct {
        bool visible;
        TweenGoal<Sprite> goal;
        bool automatic, whileWaiting, atTheEnd;
    } cases[] = {
        {false, {Sprite::ALPHA, 0.6}, true, true, true}, {false, {Sprite::ALPHA, 0.6}, false, false, false},
        {false, {Sprite::ALPHA, 0}, true, false, false}, {false, {Sprite::X, 1}, true, false, false},
        {true, {Sprite::ALPHA, 0}, true, true, false},   {true, {Sprite::ALPHA, 0}, false, true, true},
        {true, {Sprite::X, 0}, true, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        sprite.visible = row.visible;
        Tweens::to(sprite, 1, {row.goal}).delay(1).autoVisible(row.automatic);
        EXPECT_EQ(sprite.visible, row.whileWaiting);
        advance(2);
        EXPECT_EQ(sprite.visible, row.atTheEnd);
    }
}

TEST_F(TweensTest, ACallbackMayStartAndStopTweens) {
    Sprite victim;
    Sprite quitter;
    Tweens::to(sprite, 1, {{Sprite::X, 10}}).onComplete([&] {
        Tweens::stop(victim);
        // Enough of them to move the list that is being walked.
        for (int i = 0; i < 100; ++i)
            Tweens::to(sprite, 1, {{Sprite::X, 20}}).onUpdate(note('.')).onComplete(note('n'));
    });
    Tweens::to(victim, 1, {{Sprite::X, 10}}).onComplete(note('v'));
    Tweens::to(quitter, 1, {{Sprite::X, 10}}).onUpdate([&] { Tweens::stop(quitter); }).onComplete(note('q'));

    advance(1);
    // The tweens started in the callback wait for the next frame, the victim is stopped before its
    // turn comes, and the quitter stops itself before it can complete.
    EXPECT_EQ(notes, "");
    EXPECT_EQ(victim.x(), 0);
    advance(1);
    // Each of the hundred calls halts the one before it, so a single tween is left to report.
    EXPECT_EQ(notes, ".n");
    EXPECT_EQ(sprite.x(), 20);
}

TEST_F(TweensTest, ACallbackMayDestroyItsOwnTargetOrAnother) {
    auto early = std::make_unique<Sprite>();
    auto late = std::make_unique<Sprite>();
    auto bystander = std::make_unique<Sprite>();
    Tweens::to(*early, 1, {{Sprite::ALPHA, 0}}).onUpdate([&] { early.reset(); }).onComplete(note('e'));
    Tweens::to(*late, 1, {{Sprite::ALPHA, 0}}).onComplete([&] {
        late.reset();
        bystander.reset();
        // Runs after the target has been destroyed, so the callback and its captures must outlive
        // the tween's removal from the list.
        notes += 'l';
    });
    Tweens::to(*bystander, 1, {{Sprite::X, 1}}).onUpdate(note('b'));
    Tweens::timer(*bystander, 1).onComplete(note('t'));
    Tweens::timer(sprite, 1).onComplete(note('s'));

    advance(1);
    advance(1);
    // A target destroyed during its update gets no completion, the bystander's tween and timer go
    // with it, and the walk still reaches the sprite's timer.
    EXPECT_EQ(notes, "ls");
}

TEST_F(TweensTest, ACallbackMayBeTheLastOwnerOfItsTarget) {
    const auto fadeAndForget = [](double seconds) {
        const auto target = std::make_shared<Sprite>();
        // The callback owns the target, so the sprite lives for as long as the tween holds the
        // callback.
        Tweens::to(*target, seconds, {{Sprite::ALPHA, 0}}).onComplete([target] {});
        return std::weak_ptr(target);
    };
    const auto brief = fadeAndForget(1);
    const auto lasting = fadeAndForget(9);
    // Nobody keeps a pointer to this one, so its sprite hangs on the tween alone until shutdown()
    // lets go of it.
    fadeAndForget(9);

    advance(1);
    EXPECT_TRUE(brief.expired());
    EXPECT_FALSE(lasting.expired());
    Tweens::shutdown();
    EXPECT_TRUE(lasting.expired());
}

} // namespace
