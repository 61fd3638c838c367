#include "display/geometry/Math.h"
#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One of the three shapes in the top left corner, as it was drawn in the last frame.
struct Shape {
    Point middle{};
    double scale;
    double rotation;

    // In the drawing's own units, so that a shape looks the same wherever it stands.
    std::vector<glm::vec2> picture{};
};

// From the back to the front: the third shape of the queue, the second and the next.
constexpr Color BACK = 0x6D6D6D;
constexpr Color MIDDLE = 0x8C8C8C;
constexpr Color FRONT = 0xDBDBDB;

class QueuePreviewTest : public testing::Test, public InterfaceFixture {
protected:
    QueuePreviewTest() { launchIntoPlay(); }

    // The holders keep their colours as they move, and so does each picture until the move is over.
    Shape shapeIn(Color color) {
        for (const Draw& draw : machine.graphics().draws) {
            if (draw.kind != Draw::Kind::mesh || draw.vertices.empty() ||
                toColor(draw.vertices[0].color) != color)
                continue;
            const glm::vec2 first = draw.place(draw.vertices[0].position);
            if (first.x > 190 || first.y > 140)
                continue;

            Shape shape{.scale = std::hypot(draw.matrix[0][0], draw.matrix[1][0]),
                        .rotation = std::atan2(-draw.matrix[1][0], draw.matrix[0][0]) * 180 / PI};
            Rectangle bounds{first.x, first.y, 0, 0};
            for (const Vertex& vertex : draw.vertices) {
                const glm::vec2 place = draw.place(vertex.position);
                bounds = bounds.unionWith({place.x, place.y, 0, 0});
                shape.picture.push_back(vertex.position);
            }
            shape.middle = bounds.topLeft() + bounds.size() / 2;
            return shape;
        }
        throw std::runtime_error("no shape is drawn in that colour");
    }

    void expectAtRest(Color color, Point place, double scale, double rotation) {
        SCOPED_TRACE(concat("shape of colour ", color));
        const Shape shape = shapeIn(color);
        EXPECT_NEAR(shape.middle.x, place.x, 6);
        EXPECT_NEAR(shape.middle.y, place.y, 6);
        EXPECT_NEAR(shape.scale, scale, 1e-4);
        EXPECT_NEAR(shape.rotation, rotation, 1e-4);
    }

    void expectAllAtRest() {
        expectAtRest(BACK, {94, 30}, 0.2, 45);
        expectAtRest(MIDDLE, {49, 50}, 0.3, -45);
        expectAtRest(FRONT, {80, 86}, 0.7, 45);
    }

    // Clear of both ends, which the drawing's single precision blurs.
    static bool isBetween(double value, double low, double high) {
        return value > low + 0.01 && value < high - 0.01;
    }

    Room& placeCorridor() const {
        return StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::floor);
    }
};

TEST_F(QueuePreviewTest, TheNextShapeIsTheLargestAndBrightestAndAllSlideUpOutOfSight) {
    expectAllAtRest();

    const Point shown = shapeIn(FRONT).middle;
    tap(HOME_BUTTON);
    wait(0.5);
    EXPECT_NEAR(shapeIn(FRONT).middle.y, shown.y - 135 * 0.5 * 0.5, 3)
        << "a quarter of the way in half the time";
    EXPECT_NEAR(shapeIn(FRONT).middle.x, shown.x, 1e-3);
}

TEST_F(QueuePreviewTest, EachPlacedRoomMovesTheShapesUpAPlaceAndOnlyTheLastMoveRedraws) {
    const Shape back = shapeIn(BACK);
    const Shape middle = shapeIn(MIDDLE);
    const Shape front = shapeIn(FRONT);
    ASSERT_NE(front.picture, back.picture) << "the seed deals different shapes";

    placeCorridor();
    wait(0.7);
    EXPECT_TRUE(isBetween(shapeIn(MIDDLE).scale, 0.3, 0.7)) << "grows toward the front";
    EXPECT_TRUE(isBetween(shapeIn(FRONT).scale, 0.2, 0.7)) << "shrinks toward the back";
    EXPECT_EQ(shapeIn(FRONT).picture, front.picture);

    placeCorridor();
    wait(1.2);
    EXPECT_EQ(shapeIn(FRONT).picture, front.picture) << "the second move has not ended yet";
    EXPECT_EQ(shapeIn(MIDDLE).picture, middle.picture);

    wait(0.3);
    expectAllAtRest();
    EXPECT_EQ(shapeIn(FRONT).picture, back.picture) << "two places on";
}

TEST_F(QueuePreviewTest, ANewQueueIsDrawnAtOnceAndAMoveUnderWayGoesOnButForTheBackShape) {
    const Shape middle = shapeIn(MIDDLE);
    ASSERT_NE(shapeIn(FRONT).picture, middle.picture) << "the seed deals different shapes";
    Room& corridor = placeCorridor();
    wait(0.6);

    build().setSelected(&corridor);
    build().removeRoom();
    runFrames();
    expectAtRest(BACK, {94, 30}, 0.2, 45);
    EXPECT_TRUE(isBetween(shapeIn(MIDDLE).scale, 0.3, 0.7));
    EXPECT_TRUE(isBetween(shapeIn(FRONT).scale, 0.2, 0.7));
    const Shape front = shapeIn(FRONT);
    EXPECT_EQ(front.picture, middle.picture) << "the next shape, drawn where the front one is going";

    wait(1);
    expectAllAtRest();
    EXPECT_EQ(shapeIn(FRONT).picture, front.picture);
}

} // namespace
