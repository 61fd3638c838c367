#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>

namespace {

class MessageBarTest : public testing::Test, public InterfaceFixture {
protected:
    // Each as its text, and a coloured one with its colour in front.
    std::vector<std::string> runs() {
        std::vector<std::string> found;
        for (const Draw& text : texts()) {
            if (!Rectangle{0, 140, 1280, 60}.intersects(boundsOf(text)))
                continue;
            const Color color = toColor(text.color);
            found.push_back(color == Settings::COLOR_OUTLINE ? labelOf(text) : in(color, labelOf(text)));
        }
        return found;
    }

    static std::string in(Color color, std::string_view word) { return concat(color, ": ", word); }
};

TEST_F(MessageBarTest, NamesTakeTheirColoursWhereverTheyStandBetweenOtherCharacters) {
    launchIntoPlay();
    const struct {
        std::string message;
        std::vector<std::string> expected;
    } messages[] = {
        {"you have run out of energy.", {"you have run out of", in(0x59C2B5, "energy")}},
        {"food is sludge in the Gardens.",
         {"food is", in(0x7FED1E, "sludge"), "in the", in(0x7CA82E, "gardens")}},
        {"a kitchen to make food", {"a", in(0xE0A11C, "kitchen"), "to make food"}},
        {"to food service for food.", {"to", in(0xE0A11C, "food service"), "for", in(0xEDA81E, "food")}},
        {"more corridors, less seafood or pinkish things.",
         {"more", in(0x81655B, "corridors"), "less seafood or pinkish things."}},
        {"the particle fields are pink!",
         {"the", in(0x914266, "particle fields"), "are", in(0x914266, "pink")}},
        {MessageBar::colorize("a brown tile by a reactor.", "brown", 0x0000FF),
         {"a", in(0x0000FF, "brown"), "tile by a", in(0x4EA9A0, "reactor")}},
    };
    for (const auto& [message, expected] : messages) {
        gui().tutorial.bar.setMessage(message);
        gui().tutorial.bar.show();
        runFrames(2);
        EXPECT_EQ(runs(), expected);
    }
}

TEST_F(MessageBarTest, OneMessageLeavesBeforeTheNextComesAndTheSwipeHintFollowsItsStep) {
    launchIntoPlay(true);
    ASSERT_TRUE(runUntil([&] { return gui().tutorial.bar.isShowing(); }, 3));
    EXPECT_NEAR(middleOf("welcome.").x, 640, 8);

    placeFinished(CellType::floor);
    wait(0.8);
    EXPECT_LT(textOf("welcome.").alpha, 1);
    wait(1.5);
    EXPECT_FALSE(shows("welcome."));
    EXPECT_TRUE(mentions("to start building"));

    const TutorialSwipe& hint = gui().tutorial.swipe;
    const double hintX = hint.x();
    wait(1);
    EXPECT_TRUE(hint.visible);
    EXPECT_GT(hint.x(), hintX);

    drag(middleOf("idle"), middleOf("construction"));
    tap(middleOf("construction"));
    wait(0.2);
    EXPECT_FALSE(hint.visible);
}

// The frame in which a hint starts is drawn before its tween has first moved it.
TEST_F(MessageBarTest, ASwipeHintStartsAtItsFirstColumn) {
    launchIntoPlay();
    TutorialSwipe& hint = gui().tutorial.swipe;
    hint.swipe({TaskType::idle, TaskType::construction});
    wait(1);
    hint.swipe({TaskType::weapons, TaskType::reactor});
    EXPECT_EQ(hint.x(), TaskPicker::getSwipeX(TaskType::weapons));
    EXPECT_EQ(hint.y(), TaskPicker::getSwipeY());
}

} // namespace
