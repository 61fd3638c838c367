/*
 * Calls the renderers directly and compares what they draw, item by item and mostly in order, with
 * lists of plain shapes and pictures. A Recorder takes the place of the canvas's renderer and
 * notes shapes as bounding boxes and textures by name, place and frame. A test passes canvas(),
 * which empties the lists, to a render function and then reads them through drawn. The pan and
 * rotation of ItemRenderer are static, so the fixture sets them before each test.
 */
#include "display/renderers/RendererUniversal.h"
#include "population/actors/EnemyPyramid.h"
#include "support/StationFixture.h"
#include "view/Texture.h"
#include "view/TextureManager.h"
#include "view/renderers/GridRenderer.h"
#include "view/renderers/ItemRenderer.h"
#include "view/renderers/MeterRenderer.h"
#include "view/renderers/StarfieldRenderer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// To a hundredth, so that places can be compared as they are.
double rounded(double value) {
    return std::round(value * 100) / 100;
}

// GoogleTest finds PrintTo by itself and uses it when a comparison fails, so colours appear in
// hex.
struct Shape {
    Color color;
    Rectangle bounds;

    bool operator==(const Shape&) const = default;
    friend void PrintTo(const Shape& shape, std::ostream* out) {
        *out << std::hex << shape.color << ' ' << shape.bounds.toString();
    }
};

struct Picture {
    // Rounding happens here so that expected and recorded pictures go through the same step and
    // can be compared exactly.
    Picture(std::string_view name, Point at, int cell = 0)
        : texture(name), place{rounded(at.x), rounded(at.y)}, frame(cell) {}

    bool operator==(const Picture&) const = default;
    friend void PrintTo(const Picture& picture, std::ostream* out) {
        *out << picture.texture << '#' << picture.frame << " at " << picture.place.x << ", "
             << picture.place.y;
    }

    // Does not own its text, so the name must outlive the recorded list.
    std::string_view texture;
    Point place;
    int frame;
};

// Keeps a list of what it is told to draw.
struct Recorder : Renderer {
    using Renderer::Renderer;

    void clearGraphics() override {
        shapes.clear();
        pictures.clear();
    }
    void drawFilledRect(Color color, double, double x, double y, double width, double height) override {
        shapes.push_back({color, {rounded(x), rounded(y), rounded(width), rounded(height)}});
    }
    // The coordinates are x and y in turn, and at least one pair is needed. The box starts at the
    // first point and not at zero, or it would stretch to the origin. A slanted polygon is
    // recorded like the upright rectangle around it.
    void drawPolygon(Color color, double alpha, std::span<const double> coordinates) override {
        Rectangle bounds{coordinates[0], coordinates[1]};
        for (std::size_t i = 0; i < coordinates.size(); i += 2)
            bounds.extendBounds({coordinates[i], coordinates[i + 1]});
        drawFilledRect(color, alpha, bounds.x, bounds.y, bounds.width, bounds.height);
    }
    void drawFrame(std::string_view texture, double x, double y, int frame) override {
        pictures.emplace_back(texture, Point{x, y}, frame);
    }
    void drawTexturedRectOffset(std::string_view texture, double x, double y, double, double,
                                double) override {
        drawFrame(texture, x, y, 0);
    }

    std::vector<Shape> shapes;
    std::vector<Picture> pictures;
};

class Renderers : public testing::Test, public StationFixture {
protected:
    Renderers() {
        settle();
        ItemRenderer::update({}, 45);
    }

    // Wiped at every call.
    Renderable& canvas() {
        drawn.clearGraphics();
        return _layer;
    }

    static Point on(const Cell* cell) { return ItemRenderer::gridToCanvas(cell->center()); }

    // The items of one room alone.
    const std::vector<Picture>& itemsOf(Room& room) {
        // Leaves the station with this one room while it is drawn and puts the full list back
        // afterwards. The returned list is emptied by the next call of canvas().
        const std::vector<Room*> all = std::exchange(station().rooms, {&room});
        ItemRenderer::renderRoomItems(canvas(), station(), 0);
        station().rooms = all;
        return drawn.pictures;
    }

    Renderable _layer;
    // Must stay below _layer, since members are initialised in the order of their declaration and
    // this one is made from it.
    Recorder& drawn = _layer.replaceRenderer<Recorder>(_layer);
};

TEST_F(Renderers, ABuiltCellReachesOverTheGapTowardEachOfItsLinks) {
    struct Case {
        std::array<bool, 4> links;
        std::vector<Rectangle> bodies;
    };
    // The links are up, right, down and left. A body is 45 wide and gains 4 on a linked side, so a
    // link down turns its height from 45 to 49. Opposite links fit into one rectangle; at a corner
    // the vertical link needs a bar of its own, which overlaps the body by half a unit.
    const Case cases[]{
        {{0, 0, 0, 0}, {{-22.5, -22.5, 45, 45}}},
        {{1, 0, 1, 0}, {{-22.5, -26.5, 45, 53}}},
        {{0, 0, 1, 0}, {{-22.5, -22.5, 45, 49}}},
        {{1, 1, 0, 0}, {{-22.5, -22.5, 49, 45}, {-22.5, -26, 45, 4}}},
        {{0, 0, 1, 1}, {{-26.5, -22.5, 49, 45}, {-22.5, 22, 45, 4}}},
    };
    for (const auto& [links, bodies] : cases) {
        Cell cell(CellType::floor);
        cell.links = links;
        GridRenderer::renderCellWithLinks(canvas(), Grid(), cell, 0);
        std::vector<Rectangle> bounds;
        for (const Shape& shape : drawn.shapes)
            bounds.push_back(shape.bounds);
        EXPECT_EQ(bounds, bodies) << testing::PrintToString(links);
    }
}

TEST_F(Renderers, OutlinesRunAlongTheUnlinkedSidesOnly) {
    Grid grid;
    // Two cells of 50 put the middle of the cell at x = 100, so the outer line on top runs from 73
    // to 127.
    grid.offset = {2, 0};
    grid.set({0, 0}, std::make_shared<Cell>(CellType::garden));
    grid.cellAt(0)->links = {false, false, true, true};

    GridRenderer::render(canvas(), grid, {.renderOutline = true, .asOverlapping = true});
    EXPECT_THAT(drawn.shapes,
                ElementsAre(Shape{0xD32525, {73, -25.5, 54, 3}}, Shape{0xD32525, {122.5, -27, 3, 54}},
                            Shape{0x7CA82E, {82, -20.5, 36, 3}}, Shape{0x7CA82E, {117.5, -18, 3, 36}}));

    GridRenderer::render(canvas(), grid, {.renderOutline = true, .renderCells = false});
    EXPECT_THAT(drawn.shapes, SizeIs(2));

    // Two squares, and no bar between them.
    GridRenderer::renderWeaponCells(canvas(), grid, {{0, 0}, {1, 0}});
    // Two squares have eight sides; the one they share is left out of both, which leaves six
    // lines.
    EXPECT_THAT(drawn.shapes, SizeIs(2 + 6));
}

TEST_F(Renderers, EachPlaceInWeaponRangeIsDrawnWithItsOwnBorder) {
    const Color area = Settings::COLOR_BACKGROUND;
    const Color border = Settings::COLOR_ROOM_WEAPON;
    GridRenderer::renderWeaponCells(canvas(), Grid(), {{0, 0}});
    // The square comes first and then its top, right, bottom and left lines, each 54 long so that
    // they meet at the corners.
    EXPECT_THAT(drawn.shapes,
                ElementsAre(Shape{area, {-25, -25, 50, 50}}, Shape{border, {-27, -25.5, 54, 3}},
                            Shape{border, {22.5, -27, 3, 54}}, Shape{border, {-27, 22.5, 54, 3}},
                            Shape{border, {-25.5, -27, 3, 54}}));

    GridRenderer::renderWeaponCells(canvas(), Grid(), {{0, 0}, {0, 1}});
    std::vector<Color> colors;
    for (const Shape& shape : drawn.shapes)
        colors.push_back(shape.color);
    // Each square is followed by its own three lines, so the order would change if all squares
    // were painted before the borders.
    EXPECT_THAT(colors, ElementsAre(area, border, border, border, area, border, border, border));
}

TEST_F(Renderers, ColorblindMarksCoverColoredRoomsButForTheirEntrance) {
    const Room& kitchen = finished.place(CellType::kitchen);
    GridRenderer::render(canvas(), station());
    EXPECT_THAT(drawn.pictures, IsEmpty());

    std::vector<Picture> marks;
    for (const auto& cell : kitchen.cellsOrdered())
        if (cell.get() != kitchen.entrance)
            marks.emplace_back("colorblind-kitchen", cell->center() * 50 - Point{25, 25});
    Settings::COLORBLIND_ENABLED = true;
    GridRenderer::render(canvas(), station());
    EXPECT_THAT(drawn.pictures, testing::UnorderedElementsAreArray(marks));
}

TEST_F(Renderers, BuildMetersShowWhatIsOwedAndFillFromTheBottom) {
    const Room& site = unfinished.place(CellType::reactor);
    site.inventory->add(Resource::material);
    MeterRenderer::renderBuildMeter(canvas(), station(), site);

    const Point middle = site.entrance->center() * 50;
    // One unit delivered fills one part in the price of a bar 22 high; a price of 4 would give
    // 5.5. The fill starts that much above the bar's foot, and a resource with nothing delivered
    // still gets a fill of height 0.
    const double filled = 22.0 / site.price.of(Resource::material);
    EXPECT_THAT(
        drawn.shapes,
        ElementsAre(Shape{0x264A4A, {middle.x - 12.5, middle.y - 11, 7, 22}},
                    Shape{0x59C2B5, {middle.x - 12.5, middle.y + 11, 7, 0}},
                    Shape{0x382130, {middle.x - 3.5, middle.y - 11, 7, 22}},
                    Shape{0x914266, {middle.x - 3.5, rounded(middle.y + 11 - filled), 7, rounded(filled)}}));
}

TEST_F(Renderers, AMinionShowsItsWoundsAndStaysOnItsStripAtDeath) {
    Minion& minion = hire(TaskType::idle);
    minion.age = 0;
    // Frames come in pairs: the even one for an active task, the odd one after it for a minion at
    // rest.
    const int resting = minion.task->active() ? 0 : 1;
    // Health below zero must show the same frame as zero, or the index would run past the strip.
    for (const auto& [health, frame] : {std::pair{1.0, 0}, {0.7, 2}, {0.3, 6}, {0.0, 8}, {-1.0, 8}}) {
        minion.hp = health * minion.maxHp;
        ItemRenderer::renderMinion(canvas(), minion, {});
        EXPECT_THAT(drawn.pictures, ElementsAre(Picture(Texture::MINIONS, {}, frame + resting))) << health;
    }
}

TEST_F(Renderers, AParticlePlaysItsStripOnceAndEndsOnTheLastCell) {
    TextureManager::init();
    for (const ParticleType type : allValues<ParticleType>()) {
        // Empties the list, so that the three pictures below belong to this type alone.
        ParticleManager::init();
        // The start, a little over half and the very end of the life. With 8 cells, 0.4 / 0.75 of
        // the strip falls in cell 4, while the full age would give cell 8 and must be held at 7.
        for (const double age : {0.0, 0.4, 0.75})
            ParticleManager::add({.type = type, .z = 10, .age = age, .lifespan = 0.75});
        ItemRenderer::renderParticles(canvas());

        const std::string_view name = drawn.pictures.at(0).texture;
        const SpriteData& strip = RendererUniversal::spriteData(name);
        // A doubled strip counts for half the cells its width holds.
        const int cells = strip.width / strip.frameW / (strip.doubled ? 2 : 1);
        EXPECT_THAT(drawn.pictures,
                    ElementsAre(Picture(name, {0, -10}, 0), Picture(name, {0, -10}, cells / 2),
                                Picture(name, {0, -10}, cells - 1)));
    }
}

TEST_F(Renderers, TheCoreStacksByTensAndOtherRoomsFillFromTheirLastCell) {
    const auto fill = [](const Room& room, std::initializer_list<std::pair<Resource, int>> amounts) {
        room.inventory->reset();
        for (const auto& [resource, amount] : amounts) {
            // The limit is raised before the amount is added, so that all of it fits.
            room.inventory->setMax(resource, amount);
            room.inventory->add(resource, amount);
        }
    };

    Room& core = *station().core;
    // Fifteen energy make a stack of ten and one of five, 8 to either side of the cell's middle.
    // The frame is the size of the stack less one, so 9 and 4. A single stack stands in the
    // middle.
    fill(core, {{Resource::energy, 15}, {Resource::material, 10}});
    EXPECT_THAT(itemsOf(core), ElementsAre(Picture("resource-energy", on(core.cellAt(2)) - Point{8, 0}, 9),
                                           Picture("resource-energy", on(core.cellAt(2)) + Point{8, 0}, 4),
                                           Picture("resource-material", on(core.cellAt(3)), 9)));

    Room& room = finished.place(CellType::reactor);
    // Outside the core an item takes a whole cell. Food is placed before energy, although it was
    // added after it.
    fill(room, {{Resource::energy, 1}, {Resource::food, 2}});
    EXPECT_THAT(itemsOf(room), ElementsAre(Picture("resource-food", on(room.cellAt(3))),
                                           Picture("resource-food", on(room.cellAt(2))),
                                           Picture("resource-energy", on(room.cellAt(1)))));
}

TEST_F(Renderers, AMonolithStandsOverItsBarAndLosesItsPostsToResearchers) {
    Room& monolith = *station().rooms.at(1);
    const Point foot = on(monolith.entrance);
    // With two researchers present, a single picture beside the monolith is left.
    monolith.module->minionCount = 2;
    EXPECT_THAT(itemsOf(monolith),
                ElementsAre(Picture("monolith", foot), Picture("resource-various", foot + Point{-10, 6}, 3)));

    MeterRenderer::renderMonolithMeter(canvas(), {}, 0.5);
    // Bar and fill share their lower edge: -31 + 33 and -15.5 + 17.5 are both 2.
    EXPECT_THAT(drawn.shapes,
                ElementsAre(Shape{0x121315, {0, -31, 4, 33}}, Shape{0x327098, {0, -15.5, 4, 17.5}}));
}

TEST_F(Renderers, ABoltTravelsFromTheShooterToTheTarget) {
    struct Case {
        double gapSize, progress, tail, head;
    };
    // The bolt is 30 long on a path of 100 and its head covers 130, so at half time it is at 65
    // and the tail at 35. Both ends are held within the path, which leaves nothing to see at
    // progress 1. A gap size of 1 is a case apart: the bolt spans the whole path from the start.
    for (const auto [gapSize, progress, tail, head] : {Case{0.3, 0, 0, 0},
                                                       {0.3, 0.5, 35, 65},
                                                       {0.3, 1 / 1.3, 70, 100},
                                                       {0.3, 1, 100, 100},
                                                       {1, 0, 0, 100}}) {
        ItemRenderer::renderLaser(canvas(), {0, {0, 0}, {100, 0}, progress, gapSize});
        EXPECT_THAT(drawn.shapes, ElementsAre(Shape{0, {tail, -2, head - tail, 4}}));
    }
}

TEST_F(Renderers, AnArrowAtTheEdgePointsAtAnEnemyOutOfSight) {
    EnemyPyramid pyramid(Point{});
    pyramid.z = 0;
    const std::array<Enemy*, 1> enemies{&pyramid};
    // The limits are top, right, bottom and left.
    ItemRenderer::setOffscreenLimits(100, 900, 500, 50);
    const auto arrowsFor = [&](Point place) {
        // The enemy itself is drawn on a canvas of its own, so that the recorder hears of the
        // arrow alone.
        Renderable items;
        // The enemy stays at the origin and the view is panned instead. The floor is drawn at half
        // height, hence the doubled y.
        ItemRenderer::update({place.x, place.y * 2}, 45);
        ItemRenderer::renderEnemies(items, canvas(), enemies, true);
        return drawn.pictures;
    };
    const auto arrow = [](Point place, int frame) {
        return ElementsAre(Picture("enemy-offscreen", place, frame));
    };

    // A place exactly on the limits still counts as in sight. Beyond two limits at once, the arrow
    // is held at both and points up.
    EXPECT_THAT(arrowsFor({50, 500}), IsEmpty());
    EXPECT_THAT(arrowsFor({0, 0}), arrow({50, 100}, 0));
    EXPECT_THAT(arrowsFor({901, 300}), arrow({900, 300}, 1));
    EXPECT_THAT(arrowsFor({400, 800}), arrow({400, 500}, 2));
    EXPECT_THAT(arrowsFor({-70, 300}), arrow({50, 300}, 3));
}

TEST(Starfield, IsTheSameSkyInEveryGame) {
    const Runtime runtime;
    StarfieldRenderer sky;
    const Recorder& drawn = sky.replaceRenderer<Recorder>(sky);
    sky.render();
    EXPECT_THAT(drawn.shapes, SizeIs(109));

    // A whole turn inward is no move at all.
    const std::vector<Shape> atRest = drawn.shapes;
    sky.movementOffset = -sky.radius;
    sky.render();
    EXPECT_EQ(drawn.shapes, atRest);
}

} // namespace
