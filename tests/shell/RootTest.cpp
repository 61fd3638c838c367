/*
 * Drives the Root of a launched game on a fake machine and checks startup, the layout of the
 * stage, touch input, autosaves, the back key and what happens when the player leaves. Each test
 * sets up the machine's screen, input or build data, runs frames, and reads the outcome from the
 * log, the camera, the settings or the count of writes.
 */
#include "display/Stage.h"
#include "platform/Strings.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

class Shell : public testing::Test, public GameDriver {
protected:
    int saves() { return machine.files().completedWrites; }
};

TEST_F(Shell, StartsUpOnTheTitleAndSaysWhichBuildItIs) {
    // Filled in before the launch, because these lines are logged during startup.
    machine.host().buildData.emplace();
    machine.host().buildData->buildNumber = 42;
    machine.host().buildData->timestamp = "yesterday";
    launch();

    EXPECT_THAT(machine.host().lines,
                testing::IsSupersetOf({"Version:  1.0.0 #42", "Built on: yesterday", "Reset completed...",
                                       "stage size: 1280 x 720 (regular)"}));
    EXPECT_TRUE(machine.host().screenKeptAwake);
    EXPECT_TRUE(game().gui->inMenu());
    EXPECT_EQ(game().render->zoom(), 1.15);
}

TEST_F(Shell, TheStageIsLaidOutOnceForEachScreen) {
    struct Case {
        Screen screen;
        double forced, scaling;
        int width, height;
    };
    // A side or density just below the mark changes the result: 1462 x 762 at 121 dpi is doubled,
    // and one less in any of the three is not. Odd sides round up, so 1463 becomes 732. The last
    // two rows share a screen, so there the forced scaling alone has to bring a new layout.
    const Case cases[]{
        {{1462, 762, 121}, 0, 2, 731, 381},       {{1461, 762, 121}, 0, 1, 1461, 762},
        {{1462, 761, 121}, 0, 1, 1462, 761},      {{1462, 762, 120}, 0, 1, 1462, 762},
        {{1463, 763, 320}, 0, 2, 732, 382},       {{640, 359, 96}, 0, 0.5, 1280, 718},
        {{640, 360, 96}, 0, 1, 640, 360},         {{2560, 1440, 320}, 0, 2, 1280, 720},
        {{2560, 1440, 320}, 2.5, 2.5, 1024, 576},
    };
    launch();
    for (const auto& [screen, forced, scaling, width, height] : cases) {
        SCOPED_TRACE(concat(screen.width, " x ", screen.height, " at ", screen.dpi));
        machine.host().lines.clear();
        machine.host().setScreen(screen);
        Settings::FORCE_SCREEN_SCALING = forced;
        // Three frames on the same screen must log the size once, not three times.
        runFrames(3);

        EXPECT_EQ(Settings::SCREEN_SCALING, scaling);
        EXPECT_EQ(std::ranges::count(machine.host().lines,
                                     concat("stage size: ", width, " x ", height, " (regular)")),
                  1);
        // Rounding may shift the middle by a quarter: 1463 / 4 is 365.75, and 732 / 2 is 366.
        EXPECT_NEAR(machine.graphics().camera.position.x, width / 2.0, 0.25);
        EXPECT_NEAR(machine.graphics().camera.orthographicSize, height / 2.0, 0.25);
    }
}

TEST_F(Shell, FingersLandWhereTheyLookOnAScaledScreen) {
    machine.host().setScreen({2560, 1440, 320});
    launch();
    // This screen is scaled by 2, so the touch at 500, 300 belongs at 250, 150 on the stage.
    machine.input().press(0, 500, 300);
    runFrames();
    EXPECT_EQ(game().stage()->pointer, (Point{250, 150}));
}

TEST_F(Shell, AutosavesComeByTheFrameEvenOnTheTitle) {
    machine.setRecording(false);
    launch();
    // The first save falls on frame 1125 after the launch, the second 1126 frames later.
    runFrames(1124);
    EXPECT_EQ(saves(), 0);
    runFrames();
    EXPECT_EQ(saves(), 1);
    runFrames(1125);
    EXPECT_EQ(saves(), 1);
    runFrames();
    EXPECT_EQ(saves(), 2);
}

TEST_F(Shell, TheBackKeyLeadsToTheMenuAndFromThereOut) {
    launchNewGame();
    machine.input().pressBackKey();
    runSeconds(2);
    EXPECT_TRUE(game().gui->menu.isShowing());
    EXPECT_FALSE(machine.host().quitRequested);

    machine.input().pressBackKey();
    runFrames();
    EXPECT_TRUE(machine.host().quitRequested);
    EXPECT_TRUE(machine.host().logged("Quit!"));
}

TEST_F(Shell, LeavingSavesAndEndsTheDragAndComingBackDoesNeither) {
    launchNewGame();
    // The two calls have opposite senses: pause(true) means leaving, and so does focus(false).
    const std::pair<void (Root::*)(bool), bool> ways[]{{&Root::pause, true}, {&Root::focus, false}};
    for (const auto& [notify, leaves] : ways) {
        press({400, 400});
        // Also gets clear of the last save, as one that came too soon would be put off and not
        // counted.
        runSeconds(1);
        const int savesBefore = saves();
        (root().*notify)(!leaves);
        EXPECT_EQ(saves(), savesBefore);

        const Point pan = game().render->pan;
        (root().*notify)(leaves);
        EXPECT_EQ(saves(), savesBefore + 1);
        // With the drag still alive, these 200 units would move the view.
        moveTo({600, 400});
        lift();
        EXPECT_EQ(game().render->pan, pan);
    }
}

} // namespace
