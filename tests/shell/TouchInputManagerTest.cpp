/*
 * Plays scripted fingers and a mouse into the touch manager and checks what the stage hears and
 * which sprite takes the hit. A step goes from the simulated input through frame(), which begins a
 * machine frame and updates the manager, to two listeners that write short strings into one shared
 * record, which frame() hands back and empties. Hits go by the last drawing, so a new scale counts
 * after the next draw().
 */
#include "shell/TouchInputManager.h"

#include "display/AppRenderer.h"
#include "display/Lib.h"
#include "display/Renderable.h"
#include "display/Stage.h"
#include "support/Runtime.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// A panel with a button on it, and a record of what the stage hears.
class Touches : public testing::Test, public EventReceiver {
protected:
    Touches() {
        Lib::current().addChild(panel);
        panel.addChild(button);
        button.setPosition(100, 100);
        button.setClickBox({0, 0, 50, 50});
        draw();

        for (const auto type :
             {MouseEvent::MOUSE_DOWN, MouseEvent::CLICK, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP})
            Lib::stage().addEventListener(type, this, &Touches::hearPointer);
        for (const auto type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END})
            Lib::stage().addEventListener(type, this, &Touches::hearTouch);
    }

    static void draw() { AppRenderer::Render(Lib::stage(), Sprite()); }

    // What the stage hears in the next frame.
    std::vector<std::string> frame() {
        runtime.machine.beginFrame();
        touches.update();
        return std::exchange(heard, {});
    }

    // Lifts the finger again so that the next call finds no main touch and its own press becomes
    // one. The result is the target of the last pointer event heard, null where no sprite takes
    // the hit.
    const Sprite* hitAt(double x, double y) {
        hands.press(0, x, y);
        frame();
        hands.lift(0);
        frame();
        return _target;
    }

    // Members are built in this order, so the runtime exists before hands refers to its input, and
    // it outlives the sprites.
    Runtime runtime;
    TestInput& hands = runtime.machine.input();
    TouchInputManager touches;
    Renderable panel;
    Renderable button;
    std::vector<std::string> heard;

private:
    void hearPointer(const MouseEvent& event) {
        _target = event.target;
        // A type without an underscore is kept whole, since npos + 1 wraps to 0.
        heard.push_back(concat(event.type.substr(event.type.rfind('_') + 1), " ", event.stageX));
    }
    void hearTouch(const TouchEvent& event) { heard.push_back(concat(event.type, " ", event.touchPointID)); }

    const Sprite* _target = nullptr;
};

TEST_F(Touches, OnlyAFingerThatLandsWhileThereIsNoMainTouchBecomesIt) {
    hands.press(4, 10, 10);
    EXPECT_THAT(frame(), ElementsAre("down 10", "click 10", "touchBegin 4"));
    hands.press(5, 20, 10);
    EXPECT_THAT(frame(), ElementsAre("touchBegin 5"));
    hands.lift(4);
    EXPECT_THAT(frame(), ElementsAre("up 10", "touchEnd 4"));
    // Finger 4 still counts in the frame in which it ends, so 5 and 4 make 2.
    EXPECT_EQ(TouchInputManager::numTouches(), 2);
    hands.move(5, 30, 10);
    EXPECT_THAT(frame(), ElementsAre("touchMove 5"));
    // Finger 5 was down before the main touch ended and is not promoted, so its move to 30 leaves
    // the pointer at 10.
    EXPECT_EQ(Lib::stage().pointer, (Point{10, 10}));

    hands.press(6, 40, 10);
    EXPECT_THAT(frame(), ElementsAre("down 40", "click 40", "touchBegin 6"));
    hands.cancelAll();
    EXPECT_THAT(frame(), ElementsAre("touchEnd 5", "up 40", "touchEnd 6"));
}

TEST_F(Touches, TheMouseIsATouchThatMovesByWholeUnitsAndCanBeLetGoOf) {
    hands.pressMouse(10, 10);
    EXPECT_THAT(frame(), ElementsAre("down 10", "click 10", "touchBegin -1", "touchMove -1"));
    EXPECT_EQ(TouchInputManager::numTouches(), 0);
    // A shift from 10 to 10.25 is no pointer move, but 10.5 is, and the event carries 10.5
    // unrounded.
    hands.moveMouse(10.25, 10);
    EXPECT_THAT(frame(), ElementsAre("touchMove -1"));
    hands.moveMouse(10.5, 10);
    EXPECT_THAT(frame(), ElementsAre("move 10.5", "touchMove -1"));

    // The events arrive at once, without a frame, so the record is read directly. The second call
    // adds nothing.
    touches.ReleaseMainTouch();
    touches.ReleaseMainTouch();
    EXPECT_THAT(heard, ElementsAre("up 0", "touchEnd -1"));
}

TEST_F(Touches, ASpriteIsHitInsideItsEdgesWhereItWasLastDrawn) {
    EXPECT_EQ(hitAt(101, 149), &button);
    // The edges do not count as inside: x = 100 is the left one, and y = 150 below is the lower
    // one.
    EXPECT_EQ(hitAt(100, 120), nullptr);
    EXPECT_EQ(hitAt(120, 150), nullptr);

    panel.setScale(2, 2);
    // Until it is drawn again the button is hit at its old place; afterwards it covers 200 to 300.
    EXPECT_EQ(hitAt(120, 120), &button);
    draw();
    EXPECT_EQ(hitAt(120, 120), nullptr);
    EXPECT_EQ(hitAt(290, 290), &button);

    panel.setScale(0, 0);
    draw();
    EXPECT_EQ(hitAt(0, 0), nullptr);
}

TEST_F(Touches, TheTopmostReachableClickBoxTakesTheHit) {
    Renderable cover;
    cover.setClickBox({0, 0, 500, 500});
    cover.setAlpha(0);
    panel.addChild(cover);
    draw();
    EXPECT_EQ(hitAt(120, 120), &cover);
    cover.visible = false;
    EXPECT_EQ(hitAt(120, 120), &button);

    panel.setClickBox({0, 0, 130, 130});
    // A sprite's own box goes before its children: 120 lies inside the panel's 130, while 140 lies
    // outside it and reaches the button.
    EXPECT_EQ(hitAt(120, 120), &panel);
    EXPECT_EQ(hitAt(140, 140), &button);
    panel.mouseChildren = false;
    EXPECT_EQ(hitAt(120, 120), &panel);
    EXPECT_EQ(hitAt(140, 140), nullptr);
    panel.mouseEnabled = false;
    EXPECT_EQ(hitAt(120, 120), nullptr);
}

} // namespace
