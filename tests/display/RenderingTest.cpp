/*
 * Draws whole frames into a recording graphics device and compares the recorded draws with figures
 * worked out by hand. A test builds sprites under a game tree and an interface tree, has both
 * painted through the fixture, and then reads back vertices, matrices, alpha and upload counts.
 * Shapes, atlas images and batched resource fields all pass along this same path. The overlay test
 * alone skips the device and collects the outlines in a list of its own.
 */
#include "display/AppRenderer.h"
#include "display/Renderable.h"
#include "display/renderers/RendererResourceFields.h"
#include "support/Runtime.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Points = std::vector<glm::vec2>;

// The member pointer lets one helper read either positions or texture coordinates, in the order
// the vertices were recorded.
Points all(const Draw& draw, glm::vec2 Vertex::*field) {
    Points points;
    for (const Vertex& vertex : draw.vertices)
        points.push_back(vertex.*field);
    return points;
}

// Gives the corners in the renderer's own order, with the second triangle sharing the edge from
// bottom left to top right. The unit turns texels into texture coordinates: texel 444 on a sheet
// of 512 becomes 0.8671875.
Points twoTriangles(const Rectangle& box, float unit = 1) {
    const auto at = [unit](double x, double y) { return glm::vec2(x, y) / unit; };
    return {at(box.x, box.y),        at(box.right(), box.y), at(box.x, box.bottom()),
            at(box.x, box.bottom()), at(box.right(), box.y), at(box.right(), box.bottom())};
}

// The fourth column of a glm matrix holds the translation, so its z is the depth.
float depthOf(const Draw& draw) {
    return draw.matrix[3].z;
}

// Known among the draws by its x.
struct Marker : Renderable {
    // The number becomes the left edge of a unit square and the sprite itself stays at the origin,
    // so it can be read back from the first vertex of the draw.
    Marker(Sprite& above, int number) {
        renderer->drawFilledRect(0xFFFFFF, 1, number, 0, 1, 1);
        above.addChild(*this);
    }
};

// Runtime is a base and the two trees are members, so it is set up before them and torn down after
// them.
class RenderingTest : public testing::Test, protected Runtime {
protected:
    // The returned list belongs to the device and is filled anew for the next frame. A test that
    // needs a draw for longer has to copy it.
    const std::vector<Draw>& frame() {
        machine.beginFrame();
        AppRenderer::Render(game, gui);
        return machine.graphics().draws;
    }

    // Besides collecting the numbers in paint order, it checks that the draws lie 10 apart in
    // depth, starting from 0. The size is read before the push, so it is the index of the current
    // draw.
    std::vector<float> markers() {
        std::vector<float> numbers;
        for (const Draw& draw : frame()) {
            EXPECT_EQ(depthOf(draw), 10 * numbers.size());
            numbers.push_back(draw.vertices[0].position.x);
        }
        return numbers;
    }

    Renderable game;
    Sprite gui;
};

TEST_F(RenderingTest, PaintsParentsFirstAndTheInterfaceLastAndSkipsWhatCannotBeSeen) {
    // This rectangle sits on a plain Sprite rather than a Renderable, and its 99 turns up in none
    // of the lists expected below.
    gui.renderer->drawFilledRect(0xFFFFFF, 1, 99, 0, 1, 1);
    Marker button(gui, 4);
    Marker first(game, 1);
    Marker second(game, 3);
    Marker nested(first, 2);
    EXPECT_THAT(markers(), ElementsAre(1, 2, 3, 4));

    // An alpha of 0 hides the whole branch, so marker 2 goes along with its parent 1. The
    // invisible gui takes 4 with it, which leaves 3.
    first.setAlpha(0);
    gui.visible = false;
    EXPECT_THAT(markers(), ElementsAre(3));

    first.setAlpha(0.5);
    second.renderer->clearGraphics();
    EXPECT_THAT(markers(), ElementsAre(1, 2));
    // The nested marker still has alpha 1 below a parent at 0.5, because the draw of a shape
    // carries the alpha of its own sprite and not a product.
    EXPECT_THAT(frame(), ElementsAre(testing::Field(&Draw::alpha, 0.5), testing::Field(&Draw::alpha, 1)));
}

TEST_F(RenderingTest, ShapesGatherInOneMeshThatIsUploadedOnlyAfterAChange) {
    game.renderer->drawFilledRect(0xEDA81E, 0.5, 10, 20, 30, 40);
    const Draw rect = frame().at(0);
    EXPECT_EQ(all(rect, &Vertex::position), twoTriangles({10, 20, 30, 40}));
    EXPECT_EQ(all(rect, &Vertex::uv), Points(6, {0, 0}));
    // 0xEDA81E splits into 237, 168 and 30, each divided by 255, and the opacity goes into the
    // fourth channel.
    EXPECT_EQ(rect.vertices[5].color, glm::vec4(237 / 255.f, 168 / 255.f, 30 / 255.f, 0.5));
    // Moving a sprite changes its matrix but not its mesh, so the second frame must not add an
    // upload.
    game.setX(3);
    frame();
    EXPECT_EQ(machine.graphics().uploads, 1u);

    game.renderer->clearGraphics();
    // Two points enclose no area, so this polygon adds no vertices. The nine expected ones are six
    // from the quad, split into corners 0, 1, 2 and 1, 2, 3, and three from the triangle.
    game.renderer->drawPolygon(0, 1, std::array{7.0, 7.0, 8.0, 8.0});
    game.renderer->drawQuad(0, 1, {{{0, 1}, {2, 3}, {4, 5}, {6, 7}}});
    game.renderer->drawPolygon(0, 1, std::array{9.0, 0.0, 9.0, 1.0, 9.0, 2.0});
    EXPECT_EQ(all(frame().at(0), &Vertex::position),
              (Points{{0, 1}, {2, 3}, {4, 5}, {2, 3}, {4, 5}, {6, 7}, {9, 0}, {9, 1}, {9, 2}}));
}

TEST_F(RenderingTest, ImagesSampleTheirPlaceInTheAtlas) {
    constexpr int SHEET = 512;
    // The frame size of -1 stands for the whole image here, and drawFrame adds the offset of -3,
    // -4.
    RendererUniversal::defineSprite("icon", {444, 395, 21, 15, -1, -1, -3, -4, false}, SHEET, SHEET);
    // The strip is stored at twice its drawn size: frames of 20 by 12 cover 40 by 24 texels. Frame
    // 2 therefore starts at 100 + 2 * 40 = 180, and drawn at 30, 30 it lands at 20, 24.
    RendererUniversal::defineSprite("strip", {100, 50, 160, 24, 20, 12, -10, -6, true}, SHEET, SHEET);

    // A width of 7 crops the icon instead of squeezing it, and a height of -1 keeps its own 15. An
    // unknown name still yields six vertices, all at the given point.
    const struct {
        void (*paint)(Renderer&);
        Rectangle area, texels;
    } cases[] = {
        {[](Renderer& r) { r.drawTexturedRectFixedSize("icon", 1, 2); }, {1, 2, 21, 15}, {444, 395, 21, 15}},
        {[](Renderer& r) { r.drawTexturedRect("icon", 1, 2, 7, -1); }, {1, 2, 7, 15}, {444, 395, 7, 15}},
        {[](Renderer& r) { r.drawFrame("icon", 0, 0, 0); }, {-3, -4, 21, 15}, {444, 395, 21, 15}},
        {[](Renderer& r) { r.drawFrame("strip", 30, 30, 2); }, {20, 24, 20, 12}, {180, 50, 40, 24}},
        {[](Renderer& r) { r.drawFrame("no such image", 5, 5, 1); }, {5, 5, 0, 0}, {}}};
    for (const auto& [paint, area, texels] : cases) {
        SCOPED_TRACE(area.toString());
        game.renderer->clearGraphics();
        paint(*game.renderer);
        const Draw image = frame().at(0);
        EXPECT_EQ(all(image, &Vertex::position), twoTriangles(area));
        EXPECT_EQ(all(image, &Vertex::uv), twoTriangles(texels, SHEET));
        EXPECT_EQ(image.vertices[0].color, glm::vec4(1));
    }
}

TEST_F(RenderingTest, AnyNumberOfFieldsIsDrawnInBatchesOverTheSpritesOwnShapes) {
    auto& fields = game.replaceRenderer<RendererResourceFields>(game);
    game.setScale(2, 2);
    fields.drawFilledRect(0, 1, 0, 0, 1, 1);
    for (int i = 0; i < 33; ++i)
        fields.renderCell(4 + i, 7, i % 22, 0);

    const std::vector<Draw> draws = frame();
    ASSERT_EQ(draws.size(), 1u + 33);
    // The rectangle takes one call and the 33 cells share three, although the device lists every
    // cell as a draw of its own.
    EXPECT_EQ(machine.graphics().drawCalls, 1u + 3);
    for (int i = 0; i < 33; ++i) {
        const Draw& field = draws[static_cast<std::size_t>(1 + i)];
        // Cells are 50 apart and placed by their centres: column 4 gives 4 * 50 - 25 = 175 and row
        // 7 gives 325. The sprite's scale then doubles both.
        EXPECT_EQ(field.place(), 2.f * glm::vec2(175 + 50 * i, 325)) << i;
        EXPECT_EQ(field.value, i % 22);
        EXPECT_EQ(depthOf(field), 10 * (1 + i));
    }

    // Clearing the cells must leave the sprite's own rectangle in place.
    fields.clearCells();
    EXPECT_EQ(frame().size(), 1u);
}

TEST_F(RenderingTest, AFieldIsABlockOfPinkSquaresThatVanishOneByOne) {
    game.replaceRenderer<RendererResourceFields>(game).renderCell(0, 0, 21, 0);
    const std::vector<Vertex> vertices = frame().at(0).vertices;
    ASSERT_EQ(vertices.size(), 21u * 6);

    // With its line break a row takes six characters, so a square at 9, 18 goes to index 2 * 6 + 1
    // = 13.
    std::string picture = ".....\n.....\n.....\n.....\n.....";
    std::vector<float> order;
    for (std::size_t i = 0; i < vertices.size(); i += 6) {
        const auto& [corner, color, phaseAndOrder] = vertices[i];
        picture.at(static_cast<std::size_t>(corner.y / 9 * 6 + corner.x / 9)) = '#';
        order.push_back(phaseAndOrder.y);
        // In this mesh the corner opposite the first is vertex 4, not the last one as in
        // twoTriangles.
        EXPECT_EQ(vertices[i + 4].position, corner + 9.f);
        EXPECT_NEAR(color.r, 0.71, 0.3);
        // Squares differ in brightness but not in hue, so the ratios between the channels are
        // fixed while red may vary.
        EXPECT_NEAR(color.g / color.r, 0.46, 1e-5);
        EXPECT_NEAR(color.b / color.r, 0.73, 1e-5);
    }
    EXPECT_EQ(picture, ".###.\n#####\n#####\n#####\n.###.");
    // The order must be a shuffled permutation: not ascending as stored, yet exactly 0 to 20 once
    // sorted.
    EXPECT_FALSE(std::ranges::is_sorted(order));
    std::ranges::sort(order);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i);
}

TEST_F(RenderingTest, TheOverlayOutlinesClickBoxesAndMeshesOfWhatIsVisible) {
    struct : BoundsOverlay {
        void drawWireBox(const glm::mat4&, const Rectangle& box, const glm::vec3&) override {
            boxes.push_back(box);
        }
        void drawSphere(const glm::mat4&, float, const glm::vec3&) override {}
        std::vector<Rectangle> boxes;
    } overlay;
    Marker shown(game, 5);
    Marker hidden(game, 6);
    hidden.visible = false;
    game.setClickBox({1, 2, 3, 4});

    AppRenderer::RenderBounds(game, overlay);
    // The visible child's mesh is reported before the click box of its parent, and the hidden
    // marker adds nothing.
    EXPECT_THAT(overlay.boxes, ElementsAre(FieldsAre(5, 0, 1, 1), FieldsAre(1, 2, 3, 4)));
}

} // namespace
