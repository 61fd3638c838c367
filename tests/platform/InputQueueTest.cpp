/*
 * Feeds presses, moves, releases, wheel turns and back keys into the input queue, then reads frame
 * by frame what the game would see. The fixture turns each frame into a short string, so a whole
 * sequence can be compared at once. The queue spreads events that came together over as many
 * frames as it takes to show each change. Tests usually go on to an empty frame, which proves that
 * nothing is left over.
 */
#include "platform/InputQueue.h"

#include "platform/Strings.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class InputQueueTest : public testing::Test {
protected:
    // Off by default here, so that finger tests get no mouse reports mixed in; the last test turns
    // it on.
    InputQueueTest() { queue.simulateMouseWithTouches(false); }

    // The next frame's reports in words. A finger is its id or, for a stand-in, "+". Places give x alone.
    std::string frame() {
        // Indexed by the numeric value of the touch's phase, so the order has to match that enum.
        constexpr const char* PHASES[] = {"began", "moved", "rests", "ended", "cancelled"};
        queue.beginFrame();
        std::string words;
        for (const TouchReport& touch : queue.touches()) {
            const char* phase = PHASES[static_cast<int>(touch.phase)];
            words += touch.fingerId > InputQueue::MAX_FINGER_ID
                         ? concat(" +", phase)
                         : concat(' ', touch.fingerId, ':', phase, '@', touch.position.x);
        }
        const MouseReport& mouse = queue.mouse();
        // On the frame of a release the mouse is no longer held, so both flags are asked. Pressed
        // is tested before held, as it is the more precise word.
        if (mouse.held || mouse.released)
            words += concat(mouse.pressed ? " pressed@"
                            : mouse.held  ? " held@"
                                          : " released@",
                            mouse.position.x);
        if (mouse.scroll != 0)
            words += concat(" wheel", mouse.scroll, '@', mouse.position.x);
        if (queue.backKeyPressed())
            words += " back";
        return std::string(trim(words));
    }

    std::vector<std::string> frames(std::size_t count) {
        std::vector<std::string> reports(count);
        std::ranges::generate(reports, [this] { return frame(); });
        return reports;
    }

    InputQueue queue;
};

TEST_F(InputQueueTest, ADragAndATapWithinOneFrameAreBothPlayedOut) {
    queue.pressFinger(4, {1, 0});
    queue.moveFinger(4, {2, 0});
    queue.moveFinger(4, {3, 0});
    queue.liftFinger(4);
    queue.pressFinger(4, {9, 0});
    queue.liftFinger(4);
    // The two moves merge into one report at 3, yet the second press waits until the first touch
    // has ended: five frames for six events, then an empty one.
    EXPECT_THAT(frames(6), ElementsAre("4:began@1", "4:moved@3", "4:ended@3", "4:began@9", "4:ended@9", ""));

    queue.moveMouse({7, 0});
    queue.pressMouse({1, 0});
    queue.moveMouse({2, 0});
    queue.moveMouse({3, 0});
    queue.releaseMouse();
    queue.pressMouse({9, 0});
    queue.releaseMouse();
    // Moves with no button down, like this one and the one to 7, leave no words in the report.
    queue.moveMouse({5, 0});
    EXPECT_THAT(frames(6), ElementsAre("pressed@1", "held@3", "released@3", "pressed@9", "released@9", ""));
}

TEST_F(InputQueueTest, FingersShareFramesAndKeepTheirOrder) {
    queue.pressFinger(7, {1, 0});
    queue.pressFinger(2, {5, 0});
    // A move to the same place is no movement, so finger 7 can end in the second frame while
    // finger 2 moves.
    queue.moveFinger(7, {1, 0});
    queue.moveFinger(2, {6, 0});
    queue.liftFinger(7);
    EXPECT_THAT(frames(3), ElementsAre("7:began@1 2:began@5", "7:ended@1 2:moved@6", "2:rests@6"));
}

TEST_F(InputQueueTest, EveryNotchAndEveryBackKeyCounts) {
    queue.moveMouse({3, 0});
    queue.turnWheel(2);
    queue.moveMouse({8, 0});
    queue.turnWheel(-1);
    queue.pressBackKey();
    queue.pressBackKey();
    // A turn by 2 is split into two frames of one notch. Each notch keeps the place the mouse had
    // when the wheel turned, so the later move to 8 does not shift the first two.
    EXPECT_THAT(frames(5), ElementsAre("wheel1@3", "wheel1@3", "wheel-1@8 back", "back", ""));
}

// A second finger that began with the press would take the pointer from the mouse, and one that ended
// alone would be a two-finger tap.
TEST_F(InputQueueTest, TheSecondFingerComesAfterThePressAndIsNeverAlone) {
    queue.tapSecondFinger();
    queue.pressMouse({1, 0});
    queue.tapSecondFinger();
    queue.tapSecondFinger();
    queue.releaseMouse();
    // The tap made before the press leaves no trace. The other two take two frames each, one to
    // begin and one to end, and the release shares a frame with the start of the second.
    EXPECT_THAT(frames(6), ElementsAre("pressed@1", "+rests +began held@1", "+rests +ended held@1",
                                       "+rests +began released@1", "+rests +ended", ""));
}

TEST_F(InputQueueTest, RestingFingersNeitherBeginNorEnd) {
    queue.restThreeFingers(true);
    queue.pressMouse({1, 0});
    EXPECT_THAT(frames(2), ElementsAre("+rests +rests +rests pressed@1", "+rests +rests +rests held@1"));
    queue.restThreeFingers(false);
    EXPECT_EQ(frame(), "held@1");
}

TEST_F(InputQueueTest, CancellingLetsGoOfEverythingAndIgnoresLateReleases) {
    queue.restThreeFingers(true);
    queue.pressFinger(0, {1, 0});
    queue.pressMouse({2, 0});
    queue.cancelAll();
    queue.moveFinger(0, {3, 0});
    queue.liftFinger(0);
    queue.releaseMouse();
    // What was queued before the cancelling is still played. The cancelled finger is reported at
    // 1, as the move to 3 came too late.
    EXPECT_THAT(frames(3),
                ElementsAre("0:began@1 +rests +rests +rests pressed@2", "0:cancelled@1 released@2", ""));
}

TEST_F(InputQueueTest, OnlyTheFirstFingerIsSimulatedAsTheMouse) {
    queue.simulateMouseWithTouches(true);
    queue.pressFinger(0, {1, 0});
    queue.pressFinger(1, {5, 0});
    queue.liftFinger(0);
    // Once finger 0 is lifted, finger 1 does not take over as the mouse.
    EXPECT_THAT(frames(3),
                ElementsAre("0:began@1 1:began@5 pressed@1", "0:ended@1 1:rests@5 released@1", "1:rests@5"));
}

} // namespace
