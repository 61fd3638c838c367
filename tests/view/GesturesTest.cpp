/*
 * Plays fingers, mouse and wheel into a running game and checks what becomes of the pending room,
 * the selection and the view. The fixture is the driver of the game and also a listener that
 * counts move and rotate events. Its helpers build on one another: pullRoomFromBar ends with the
 * finger still down, and layDownRoom goes on from there to a room at rest, which tests then tap,
 * drag or turn. Places on the grid are converted to the stage at the moment of use, because
 * gestures move the view.
 */
#include "support/GameDriver.h"
#include "support/StationBuilder.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace {

constexpr Point ON_ROOM_BAR{250, 50};
constexpr Point IN_SPACE{400, 400};

// Enough for a press to stop being a tap.
constexpr int LONG_PRESS_FRAMES = 10;

// The tolerance is a distance between the two points, not a bound on each axis.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << "), not (" << expected.x << ", "
                     << expected.y << ")";
    return Point::distance(arg, expected) <= tolerance;
}

class Gestures : public testing::Test, public GameDriver, public EventReceiver {
protected:
    Gestures() {
        Settings::TUTORIAL_ENABLED = false;
        launchNewGame();
        StationBuilder::skipOpening(station());
        game().input->addEventListener(InputEvent::MOVE, this, &Gestures::countMove);
        game().input->addEventListener(InputEvent::ROTATE, this, &Gestures::countTurn);
    }

    RenderManager& view() const { return *game().render; }
    TestInput& hands() { return machine.input(); }
    int timesPlayed(const std::string& sound) { return machine.audio().timesPlayed("sounds/" + sound); }

    // The finger stays down.
    void pullRoomFromBar() {
        press(ON_ROOM_BAR);
        moveTo({600, 300});
        // Tests that drag on from here reckon their moves from this last point.
        moveTo({640, 330});
    }

    // Leaves a corridor lying where it can be built.
    void layDownRoom() {
        pullRoomFromBar();
        lift();
        // A cell's position is within the room's own grid, so the room's offset has to be added to
        // find it on the map. Dragging from the first cell's present place to the one it has under
        // the tutorial room's offset gives the room that offset.
        const CellPos cell = build().room()->cellAt(0)->getPosition();
        drag(onPendingRoom(), onStage(cell + BuildManager::getTutorialRoom()->offset));
        runFrames(LONG_PRESS_FRAMES);
    }

    // Worked out afresh at each call, since the room moves and turns. It needs a pending room, so
    // call it before the room is built or cancelled.
    Point onPendingRoom() const {
        return onStage(build().room()->cellAt(0)->getPosition() + build().room()->offset);
    }

    // Lets go at full speed.
    void flick(Point perFrame) {
        press(IN_SPACE);
        // The finger lifts straight after the last of four equal moves, without a pause that would
        // let its speed drop.
        for (int frame = 1; frame <= 4; ++frame)
            moveTo(IN_SPACE + perFrame * frame);
        lift();
    }

    // Both counters run on through a test, so one that measures a single stretch sets its counter
    // to 0 first.
    int moves = 0;
    int turns = 0;

private:
    void countMove() { ++moves; }
    void countTurn() { ++turns; }
};

TEST_F(Gestures, ARoomFromTheBarHangsAboveTheFingerAndFollowsItByWholeCells) {
    pullRoomFromBar();
    ASSERT_TRUE(build().room());
    const CellPos start = build().room()->offset;
    // Stage y grows downward, so the room must hang more than 50 pixels above the finger.
    EXPECT_LT(onStage(start).y, 330 - 50);

    moves = 0;
    // Subtracting two stage points cancels the pan and leaves the pure step for three cells along
    // x.
    const Point threeCells = onStage({3, 0}) - onStage({0, 0});
    // Thirty steps of a tenth of a cell must move the room three times, not thirty.
    for (int step = 1; step <= 30; ++step)
        moveTo(Point{640, 330} + threeCells * step / 30);
    EXPECT_EQ(build().room()->offset, (start + CellPos{3, 0}));
    EXPECT_EQ(moves, 3);

    lift();
    EXPECT_TRUE(build().room());
    EXPECT_EQ(station().roomCount(), 0);
}

TEST_F(Gestures, ARoomDraggedOntoEitherBarIsPutAwayUntilTheFingerReturns) {
    pullRoomFromBar();
    int cancels = 0;
    // The pairs are heights just beyond and just within the lower limit, then the upper one. Three
    // frames outside must still give a single cancel sound, which the count raised in the check
    // below proves.
    for (const auto& [outside, inside] : {std::pair{646.0, 645.0}, {95.0, 97.0}}) {
        moveTo({640, outside});
        runFrames(3);
        EXPECT_FALSE(build().room());
        EXPECT_EQ(timesPlayed("room_place_cancel"), ++cancels);

        moveTo({640, inside});
        EXPECT_TRUE(build().room());
    }
}

TEST_F(Gestures, OnlyAQuickTapOnThePendingRoomBuildsIt) {
    layDownRoom();
    ASSERT_TRUE(build().canBuild());

    // Neither a tap elsewhere nor a long press on the room may build it.
    tap(IN_SPACE);
    press(onPendingRoom());
    runFrames(LONG_PRESS_FRAMES);
    lift();
    ASSERT_EQ(station().roomCount(), 0);

    // Taken before the tap, because there is no pending room left to ask afterwards.
    const CellPos cell = build().room()->cellAt(0)->getPosition() + build().room()->offset;
    tap(onStage(cell));
    EXPECT_FALSE(build().room());
    ASSERT_EQ(station().roomCount(), 1);
    EXPECT_EQ(station().getRoom(cell), station().rooms.back());
}

TEST_F(Gestures, ATapSelectsABuildingSiteAndAnyOtherTapLetsItGo) {
    const Room& corridor = StationBuilder(build(), StationBuilder::Finish::atOnce).place(CellType::floor);
    const Room& site = StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::floor);
    view().setZoom(1);
    runFrames();
    const auto on = [this](const Room& room) { return onStage(room.cellAt(1)->getPosition()); };

    // The second tap falls on the selected site itself, a finished room, the core and empty space;
    // all four must clear the selection.
    for (const Point place : {on(site), on(corridor), on(*station().core), Point{200, 500}}) {
        tap(on(site));
        EXPECT_EQ(build().selected(), &site);
        tap(place);
        EXPECT_EQ(build().selected(), nullptr);
    }
}

TEST_F(Gestures, ThePendingRoomIsEasierToGrabFromAfar) {
    layDownRoom();
    const auto byX = [](const auto& cell) { return cell->x; };
    // Kept without the room's offset, which is added anew for each case because a drag that takes
    // hold may shift the room.
    const CellPos edge = std::ranges::min(build().room()->cellsOrdered(), {}, byX)->getPosition();

    struct Case {
        double zoom, cellsAway;
        bool grabs;
    };
    // The reach lies between 4.3 and 4.5 cells at zoom 0.5 but between 1 and 1.2 at zoom 2, so it
    // grows in cells as the room shrinks on the stage.
    for (const auto [zoom, cellsAway, grabs] :
         {Case{0.5, 4.3, true}, {0.5, 4.5, false}, {2, 1.0, true}, {2, 1.2, false}}) {
        // A drag that misses the room pans the view, so each case starts from the centre again.
        view().center();
        view().setZoom(zoom);
        runFrames();
        Point away = (edge + build().room()->offset).toPoint() - Point{cellsAway, 0};
        const Point start = view().gridToScreen(away);
        const Point pan = view().pan;
        drag(start, start + Point{0, 10});
        // An unchanged pan means that the drag took the room; otherwise it moved the world.
        EXPECT_EQ(view().pan == pan, grabs) << zoom << " " << cellsAway;
    }
}

TEST_F(Gestures, EachSecondFingerTurnsTheDraggedRoomOnce) {
    pullRoomFromBar();
    for (int expected = 1; expected <= 2; ++expected) {
        press(IN_SPACE, 1);
        lift(1);
        EXPECT_EQ(timesPlayed("room_rotate"), expected);
    }
    // Lifting the dragging finger must not add a third turn, and the extra finger must not have
    // been taken for a pinch.
    lift();
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(view().zoom(), 2);
}

TEST_F(Gestures, AQuickTwoFingerTapTurnsTheRoomAsTheLastFingerLifts) {
    layDownRoom();
    // Without frames in between, the turn comes with the last lift and not with the first. Held
    // for longer, the same two fingers turn nothing.
    for (const int heldFrames : {0, LONG_PRESS_FRAMES}) {
        turns = 0;
        press(IN_SPACE);
        press(IN_SPACE + Point{-80, 0}, 1);
        runFrames(heldFrames);
        lift(1);
        EXPECT_EQ(turns, 0);
        lift(0);
        EXPECT_EQ(turns, heldFrames == 0 ? 1 : 0);
    }
}

TEST_F(Gestures, ARightClickTurnsTheRoomUnderTheMouseExactlyOnce) {
    hands().pressMouse(ON_ROOM_BAR.x, ON_ROOM_BAR.y);
    hands().moveMouse(640, 330);
    // The left button is still down when the right one clicks, and the frames after the release
    // would bring out a second turn.
    runFrames(LONG_PRESS_FRAMES + 2);
    hands().rightClick();
    hands().releaseMouse();
    runFrames(LONG_PRESS_FRAMES);

    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(build().room());
}

TEST_F(Gestures, AClickBuildsTheRoomAsItLiesWhileSpaceIsHeld) {
    layDownRoom();
    hands().holdSpace(true);
    hands().pressMouse(onPendingRoom().x, onPendingRoom().y);
    hands().releaseMouse();
    runFrames(2);

    EXPECT_GT(game().timestep.gameSpeed, Settings::DEFAULT_GAME_SPEED);
    EXPECT_EQ(turns, 0);
    EXPECT_EQ(station().roomCount(), 1);
}

TEST_F(Gestures, TheWorldStaysUnderAPanningFingerAtAnyRotationAndZoom) {
    for (const auto& [rotation, zoom] : {std::pair{45.0, 2.0}, {200.0, 0.5}, {-70.0, 4.0}}) {
        view().rotation = rotation;
        view().setZoom(zoom);
        runFrames();
        // Not const, because gridToScreen writes to its argument. The grid point under the finger
        // at the start must be under it at the end too.
        Point held = view().screenToGrid(IN_SPACE);
        drag(IN_SPACE, {640, 280});
        runFrames(5);
        EXPECT_THAT(view().gridToScreen(held), IsNear(Point{640, 280}, 0.1)) << rotation;
    }
}

TEST_F(Gestures, AFlickCoastsToAStopUnlessAFingerCatchesIt) {
    // It loses a tenth of its speed a frame, so it goes nine times as far as in its last frame.
    Point held = view().screenToGrid(IN_SPACE);
    flick({20, 0});
    runSeconds(1.5);
    // The finger travels 80 pixels, of which about 70 are expected to reach the view. Coasting
    // adds 20 * (0.9 + 0.81 + ...) = 180.
    EXPECT_THAT(view().gridToScreen(held), IsNear(IN_SPACE + Point{70 + 180, 0}, 8));
    Point pan = view().pan;
    // Exact equality over one more frame shows that the view has truly stopped and is not creeping
    // on by tiny steps.
    runFrames();
    EXPECT_EQ(view().pan, pan);

    flick({-20, 0});
    // Read right after the release, so the catching finger has to stop the view before it takes
    // another step.
    pan = view().pan;
    tap(IN_SPACE);
    runSeconds(0.5);
    EXPECT_EQ(view().pan, pan);
}

TEST_F(Gestures, TheViewSpringsBackFromBeyondThePlayArea) {
    // This pan is 1500 long, 400 beyond the limit of 1100. One frame takes off a twentieth of the
    // excess, leaving 1480. In the end the direction is kept and the length is 1100: (0.6, -0.8) *
    // 1100 = (660, -880).
    view().pan = {900, -1200};
    runFrames();
    EXPECT_NEAR(view().pan.length(), 1100 + 400 * 0.95, 1);
    runSeconds(3);
    EXPECT_THAT(view().pan, IsNear(Point{660, -880}, 0.1));
}

TEST_F(Gestures, PanningAwayFromThePendingRoomCancelsIt) {
    layDownRoom();
    drag({100, 400}, {700, 400});
    EXPECT_TRUE(build().room());
    // The first drag of 600 pixels leaves the room pending; 200 more take it too far.
    drag({100, 400}, {300, 400});
    EXPECT_FALSE(build().room());
    EXPECT_EQ(timesPlayed("room_place_cancel"), 1);
}

TEST_F(Gestures, TwoFingersPinchAndThreeFastForwardInstead) {
    // The reach is half the distance between fingers 0 and 1, which stay level around x = 640.
    const auto spreadTo = [this](double reach) {
        hands().move(1, 640 + reach, 400);
        moveTo({640 - reach, 400});
    };
    press({540, 400});
    press({740, 400}, 1);
    runFrames(LONG_PRESS_FRAMES);
    // The expected zooms fit a factor of 1 + change / 400. From 200 to 300 apart gives 2 * 1.25 =
    // 2.5, and from 300 to 100 gives 2.5 * 0.5 = 1.25.
    spreadTo(150);
    EXPECT_DOUBLE_EQ(view().zoom(), 2.5);
    spreadTo(50);
    EXPECT_DOUBLE_EQ(view().zoom(), 1.25);
    EXPECT_EQ(game().timestep.gameSpeed, Settings::DEFAULT_GAME_SPEED);

    // With the third finger down, spreading the first two no longer zooms and the game speeds up
    // instead.
    press({640, 500}, 2);
    spreadTo(200);
    EXPECT_DOUBLE_EQ(view().zoom(), 1.25);
    EXPECT_GT(game().timestep.gameSpeed, Settings::DEFAULT_GAME_SPEED);
}

// Whichever two fingers are left down pinch between themselves, from where they are when the pinch begins.
// When the main finger lifts, the gesture is over.
TEST_F(Gestures, TheTwoFingersThatAreDownPinchBetweenThemselves) {
    constexpr Point LEFT{540, 400};
    constexpr Point RIGHT{740, 400};
    constexpr Point AWAY{640, 250};
    // AWAY marks the finger that is to be left out. Where it is the main one, its lift ends the
    // gesture and the zoom stays 2; otherwise LEFT and RIGHT move 100 further apart and give 2.5.
    const struct {
        const char* what;
        bool together;
        std::vector<Point> places;
        std::optional<int> lifted;
        double zoom;
    } cases[] = {
        {"two, one by one", false, {LEFT, RIGHT}, std::nullopt, 2.5},
        {"three together, the main one lifts", true, {AWAY, LEFT, RIGHT}, 0, 2},
        {"three together, the second lifts", true, {LEFT, AWAY, RIGHT}, 1, 2.5},
        {"three together, the third lifts", true, {LEFT, RIGHT, AWAY}, 2, 2.5},
        {"three one by one, the main one lifts", false, {AWAY, LEFT, RIGHT}, 0, 2},
        {"three one by one, the second lifts", false, {LEFT, AWAY, RIGHT}, 1, 2.5},
        {"three one by one, the third lifts", false, {LEFT, RIGHT, AWAY}, 2, 2.5},
    };
    for (const auto& [what, together, places, lifted, zoom] : cases) {
        SCOPED_TRACE(what);
        view().setZoom(2);
        for (int finger = 0; finger < std::ssize(places); ++finger) {
            hands().press(finger, places[finger].x, places[finger].y);
            if (!together)
                runFrames(LONG_PRESS_FRAMES);
        }
        runFrames(LONG_PRESS_FRAMES);
        if (lifted) {
            lift(*lifted);
            runFrames(LONG_PRESS_FRAMES);
        }
        // Neither waiting nor lifting a finger may make the zoom jump.
        EXPECT_DOUBLE_EQ(view().zoom(), 2);

        // From 200 to 300 apart.
        for (int finger = 0; finger < std::ssize(places); ++finger)
            if (finger != lifted)
                hands().move(finger, places[finger].x + (places[finger] == LEFT ? -50 : 50),
                             places[finger].y);
        runFrames();
        EXPECT_DOUBLE_EQ(view().zoom(), zoom);

        // The cases share one game, so the fingers still down must go before the next case. An
        // empty optional differs from any number, so in the first case all of them lift.
        for (int finger = 0; finger < std::ssize(places); ++finger)
            if (finger != lifted)
                lift(finger);
        runFrames(LONG_PRESS_FRAMES);
    }
}

TEST_F(Gestures, TheWheelZoomsAboutTheCursorAndNotAboutTheLastPress) {
    constexpr Point CURSOR{1000, 250};
    // Puts the last press far from the cursor, so that zooming about the wrong one of the two
    // would show.
    tap(IN_SPACE);
    const Point pointedAt = view().screenToGrid(CURSOR);
    hands().moveMouse(CURSOR.x, CURSOR.y);

    // A notch in gives 2 * 1.05 = 2.1 and a notch out 2.1 * 0.95 = 1.995. The long turns would
    // pass the ends of the range and are held at 4 and 0.5.
    for (const auto& [notches, zoom] : {std::pair{1, 2.1}, {-1, 1.995}, {20, 4.0}, {-50, 0.5}}) {
        hands().turnWheel(notches);
        runFrames(std::abs(notches));
        EXPECT_DOUBLE_EQ(view().zoom(), zoom);
        // A fresh copy per round, because gridToScreen overwrites the point it is given.
        Point grid = pointedAt;
        EXPECT_THAT(view().gridToScreen(grid), IsNear(CURSOR, 0.1));
    }
}

TEST_F(Gestures, TheWorldIgnoresFingersAndWheelUnderTheMenu) {
    game().gui->handleClickMenu();
    const Point pan = view().pan;
    hands().turnWheel(1);
    drag({400, 130}, {600, 130});
    EXPECT_EQ(view().zoom(), 2);
    EXPECT_EQ(view().pan, pan);
}

TEST_F(Gestures, ADragEndsWhenTheStationDies) {
    pullRoomFromBar();
    // The station is made to die while the finger is still dragging, and the moves go on for
    // several steps so that some come after its death.
    station().core->age = 100;
    station().minions.clear();
    for (int frame = 0; frame < 5; ++frame)
        moveTo({640.0 + 40 * frame, 330});
    lift();

    EXPECT_FALSE(station().alive());
    EXPECT_FALSE(build().room());
}

TEST_F(Gestures, AFrameOfNoLengthLeavesThePanFinite) {
    press(IN_SPACE);
    moveTo(IN_SPACE + Point{50, 50});
    const Point pan = view().pan;
    // A speed reckoned as distance over time would divide by zero here. A pan that became NaN
    // would fail the next check, as NaN equals nothing.
    game().input->update(0);
    EXPECT_EQ(view().pan, pan);

    lift();
    runSeconds(1);
    EXPECT_THAT(view().pan, IsNear(pan, 300));
}

} // namespace
