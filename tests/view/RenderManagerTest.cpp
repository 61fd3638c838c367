/*
 * Runs a launched game and checks where the world lands on the stage and what the last frame sent
 * to the graphics. The position tests compare the conversions between grid, world and stage with
 * known numbers and with each other. The others search the recorded draws for colours, count them,
 * or watch how many vertices were uploaded. The draws belong to the latest frame, so a frame has
 * to run after a change before they are read.
 */
#include "support/GameDriver.h"
#include "support/StationBuilder.h"
#include "view/renderers/ItemRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class WorldPicture : public testing::Test, public GameDriver {
protected:
    WorldPicture() {
        Settings::TUTORIAL_ENABLED = false;
        launchNewGame();
        StationBuilder::skipOpening(station());
        runFrames();
    }

    RenderManager& view() const { return *game().render; }

    // The first mesh of the last frame that has this colour in it, or null.
    const Draw* meshWith(Color color) {
        // Splits 0xRRGGBB into fractions of 255. The comparison is exact and leaves out alpha.
        const glm::vec3 wanted = glm::vec3(color >> 16, (color >> 8) & 0xFF, color & 0xFF) / 255.f;
        for (const Draw& draw : machine.graphics().draws)
            if (std::ranges::any_of(draw.vertices,
                                    [&](const Vertex& vertex) { return glm::vec3(vertex.color) == wanted; }))
                return &draw;
        return nullptr;
    }

    long fieldsDrawn() {
        return std::ranges::count(machine.graphics().draws, Draw::Kind::instance, &Draw::kind);
    }
};

TEST_F(WorldPicture, TheFloorIsADiamondAroundAPointBelowTheMiddleOfTheStage) {
    // A cell is 50 units, or 100 pixels at zoom 2. Turned by 45 degrees, a step along x goes 70.71
    // right and 70.71 down, and the floor's tilt halves the latter to 35.36.
    EXPECT_NEAR(onStage({0, 0}).x, 640, 0.01);
    EXPECT_NEAR(onStage({0, 0}).y, 460 - 63.64, 0.01);
    EXPECT_NEAR(onStage({1, 0}).x, 640 + 70.71, 0.01);
    EXPECT_NEAR(onStage({1, 0}).y, 460 - 63.64 + 35.36, 0.01);
}

TEST_F(WorldPicture, AGridPointOnItsWayToTheStageIsLeftInWorldUnits) {
    Point point{1, -2};
    const Point onStage = view().gridToScreen(point);
    // The argument is overwritten with 50 times the grid point, so a caller that still needs the
    // grid point must keep a copy.
    EXPECT_EQ(point, (Point{50, -100}));

    const Point back = view().screenToGrid(onStage);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, -2, 1e-4);
}

TEST_F(WorldPicture, ItemsStandOnTheirCellsFromEveryAngle) {
    view().pan = {130, -40};
    for (const auto& [rotation, zoom] : {std::pair{45.0, 2.0}, {133.0, 0.5}, {-80.0, 4.0}}) {
        view().rotation = rotation;
        view().setZoom(zoom);
        runFrames();
        // Items have their own way of finding their place, apart from the grid's. The two must
        // agree, or items would slide off their cells as the view turns.
        const Point item = game().getChildAt(1)->localToGlobal(ItemRenderer::gridToCanvas({3, -7}));
        EXPECT_LT(Point::distance(item, onStage({3, -7})), 0.01) << rotation;
    }
}

TEST_F(WorldPicture, OnlyAChangeToTheStationUploadsItAgain) {
    const Draw* floor = meshWith(Settings::getCellColor(CellType::core));
    ASSERT_TRUE(floor);
    // Copied at once, since the frames below replace the draws.
    const std::size_t stationVertices = floor->vertices.size();
    const std::size_t& uploaded = machine.graphics().uploadedVertices;
    // Pans, zooms and turns before the frame, so a small count means that the station's mesh was
    // reused although the view changed.
    const auto uploadsOfAFrame = [&] {
        const std::size_t before = uploaded;
        view().dragBy({30, 10});
        view().setZoom(view().zoom() * 0.9);
        view().rotation += 5;
        runFrames();
        return uploaded - before;
    };

    EXPECT_LT(uploadsOfAFrame(), stationVertices);
    station().invalidate(false);
    EXPECT_GT(uploadsOfAFrame(), stationVertices);
    // A second frame after the change must be cheap again: one invalidation pays for one upload.
    EXPECT_LT(uploadsOfAFrame(), stationVertices);
}

TEST_F(WorldPicture, FieldsOutOfSightAreNotDrawn) {
    view().setZoom(0.5);
    runFrames(2);
    // At zoom 0.5 far more of the world fits on the stage than at 4, so fewer fields should remain
    // close up.
    const long fromAfar = fieldsDrawn();
    view().setZoom(4);
    runFrames(2);
    EXPECT_LT(fieldsDrawn(), fromAfar);
}

TEST_F(WorldPicture, ThePendingRoomIsFramedInRedWhereItCannotBeBuilt) {
    ASSERT_TRUE(StationBuilder(build(), StationBuilder::Finish::byCrew).aim(CellType::floor));
    runFrames();
    EXPECT_FALSE(meshWith(Settings::COLOR_OVERLAP));
    EXPECT_TRUE(meshWith(Settings::COLOR_DOOR));

    // One cell back along both axes is enough to overlap, and the frame's colour must be swapped,
    // not added to.
    build().moveRoom({-1, -1});
    runFrames();
    EXPECT_TRUE(meshWith(Settings::COLOR_OVERLAP));
    EXPECT_FALSE(meshWith(Settings::COLOR_DOOR));
}

TEST_F(WorldPicture, TheSkyReddensBehindEverythingBeforeAWaveAndClearsAgain) {
    const auto intensity = [this] { return game().enemies->colorWarningIntensity(); };
    auto waves = std::make_unique<EnemyManagerState>();
    waves->enabled = true;
    // Starting the countdown at the warning time makes the sky begin to redden without a long
    // wait.
    waves->cooldown = Settings::SPAWN_WARNING_TIME;
    game().enemies->reset(std::move(waves));

    ASSERT_TRUE(runUntil([&] { return intensity() > 0.98; }, 10));
    const Draw& backdrop = machine.graphics().draws.front();
    // Six vertices are the two triangles of one rectangle, and the last of them lies in the far
    // corner of the stage. Being the first draw, it lies behind the rest.
    ASSERT_EQ(backdrop.vertices.size(), 6u);
    EXPECT_EQ(backdrop.vertices.back().position, glm::vec2(1280, 720));
    // The tolerance allows for an intensity that is just above 0.98 and not yet 1.
    EXPECT_NEAR(backdrop.vertices.back().color.r * 255, 0x3B, 1.1);

    ASSERT_TRUE(runUntil([&] { return intensity() == 0; }, 20));
    // Fetched again, because the reference above belongs to an older frame. A larger first mesh
    // shows that the rectangle is gone.
    EXPECT_GT(machine.graphics().draws.front().vertices.size(), 6u);
}

} // namespace
