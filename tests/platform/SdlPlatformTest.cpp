/*
 * Exercises the SDL platform without a visible window: start-up, the life cycle of a run, the
 * audio mix and real drawing. The fixture chooses SDL's drivers through environment variables,
 * which must be set before a platform is made. Audio is recorded to a file and measured
 * afterwards. Drawing tests build a display tree, render a single frame through the normal run
 * loop and compare the pixels read back, at scalings 1 and 2.
 */
#include "platform/sdl/SdlPlatform.h"

#include "display/AppRenderer.h"
#include "display/Lib.h"
#include "display/Stage.h"
#include "display/renderers/RendererResourceFields.h"
#include "display/text/TextField.h"
#include "display/text/TextRendererCache.h"
#include "platform/FontTag.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr Color BLACK = 0x000000;
constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

class MockBehaviour : public Behaviour {
public:
    MOCK_METHOD(void, start, (), (override));
    MOCK_METHOD(void, update, (), (override));
    MOCK_METHOD(void, render, (), (override));
    MOCK_METHOD(void, pause, (bool), (override));
    MOCK_METHOD(void, focus, (bool), (override));
    MOCK_METHOD(void, quit, (), (override));
};

class SdlPlatformTest : public testing::Test {
    // Being members of the base class, these are set before a derived fixture constructs its
    // platform and restored after it is gone.
    ScopedVariable _video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedVariable _audio{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlPlatformTest, RefusesToRunUnseenUnlessAskedTo) {
    // These override the fixture's offscreen driver and close the other ways to a display: X,
    // Wayland and direct access to a graphics card.
    const ScopedVariable unset[] = {{"SDL_VIDEODRIVER", std::nullopt},
                                    {"DISPLAY", std::nullopt},
                                    {"WAYLAND_DISPLAY", "no-such-display"},
                                    {"SDL_KMSDRM_DEVICE_INDEX", "99"}};
    EXPECT_THAT([] { SdlPlatform(); }, ThrowsMessage<std::runtime_error>(HasSubstr("No display")));
}

TEST_F(SdlPlatformTest, PassesOnTheLifeCycleAndRunsNoFramesWhileMinimised) {
    const auto send = [](SDL_WindowEventID what) {
        SDL_Event event{};
        // All members of the SDL_Event union begin with the type, so setting it here sets the
        // event's own.
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(what);
        SDL_PushEvent(&event);
    };
    SdlPlatform machine;
    // Opening the window queues window events of its own. They are dropped here, so that the game
    // hears only of those sent below.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);

    // A strict mock fails on any call that is not expected, so an update between the pause and the
    // quit would be caught.
    testing::StrictMock<MockBehaviour> game;
    const testing::InSequence inOrder;
    EXPECT_CALL(game, start);
    EXPECT_CALL(game, update).WillOnce([&] { send(SDL_WINDOWEVENT_FOCUS_LOST); });
    EXPECT_CALL(game, render);
    EXPECT_CALL(game, focus(false));
    EXPECT_CALL(game, update).WillOnce([&] { send(SDL_WINDOWEVENT_MINIMIZED); });
    EXPECT_CALL(game, render);
    // SDL turns SIGTERM into a quit event, which has to end the run even though the window is
    // minimised.
    EXPECT_CALL(game, pause(true)).WillOnce([] { std::raise(SIGTERM); });
    EXPECT_CALL(game, quit);
    machine.run(game);
}

TEST_F(SdlPlatformTest, ManyLoudClipsArePannedAndDoNotClip) {
    const TemporaryFolder folder;
    const std::string recording = folder.path() + "/mix.raw";
    const ScopedVariable toDisk[] = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", recording}};
    {
        SdlPlatform machine;
        EXPECT_EQ(machine.audio().loadClip("sounds/no_such_clip"), nullptr);
        std::vector<std::unique_ptr<AudioSource>> clips(40);
        for (auto& clip : clips) {
            clip = machine.audio().loadClip("sounds/room_select");
            ASSERT_NE(clip, nullptr);
            clip->setPan(-1);
        }
        // The second round finds channels that have stopped, and must be panned all the same.
        for (int round = 0; round < 2; ++round) {
            for (const auto& clip : clips)
                clip->play();
            while (clips.back()->isPlaying())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // The device takes 16-bit stereo.
    const std::string bytes = DiskFiles().read(recording).value();
    std::vector<glm::i16vec2> mix(bytes.size() / sizeof(glm::i16vec2));
    std::memcpy(mix.data(), bytes.data(), std::span(mix).size_bytes());
    glm::vec2 peak(0);
    // Dividing by 32768 maps the 16-bit range to at most 1, which only a sample of -32768 reaches.
    // The mix should come close to that without touching it, and the right channel must stay
    // silent because every clip is panned fully left.
    for (const glm::i16vec2 sample : mix)
        peak = glm::max(peak, glm::abs(glm::vec2(sample)) / 32768.0f);
    EXPECT_GT(peak.x, 0.9);
    EXPECT_LT(peak.x, 1);
    EXPECT_EQ(peak.y, 0);
}

// Draws a display tree for real, at the screen scaling that is its parameter, and reads the pixels back.
class DrawingTest : public SdlPlatformTest, public testing::WithParamInterface<int> {
protected:
    DrawingTest() {
        Lib::init();
        RendererUniversal::init();
        // Half the screen in stage units, so that one unit covers as many pixels as the parameter
        // says. A screen 1600 pixels wide at scaling 2 would have its centre at 400.
        const glm::vec2 centre = glm::vec2(_screen.width, _screen.height) / (2.0f * GetParam());
        _machine.graphics().setCamera({{centre, 800}, centre.y});
        _machine.graphics().setClearColor(BLACK);
    }

    ~DrawingTest() override {
        // Runs before the private members are destroyed, so the platform and its graphics context
        // still exist while these let go of their resources.
        TextRendererCache::shutdown();
        RendererUniversal::shutdown();
        Lib::shutdown();
    }

    void draw(const Sprite& world, const Sprite& gui) {
        testing::NiceMock<MockBehaviour> game;
        // The pixels are read inside the render call, since the back buffer is undefined after a
        // swap. Asking to quit there ends the run after this one frame.
        EXPECT_CALL(game, render).WillOnce([&] {
            AppRenderer::Render(world, gui);
            _pixels.resize(_screen.width * _screen.height);
            glReadPixels(0, 0, _screen.width, _screen.height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
            EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
            _machine.host().requestQuit();
        });
        _machine.run(game);
    }

    glm::ivec3 pixel(glm::ivec2 place) const {
        // OpenGL stores the bottom row first, so the row is flipped: place.y 0 reads the last row.
        return _pixels[(_screen.height - 1 - place.y) * _screen.width + place.x];
    }

    // The pixels of a part of the stage, row by row.
    void forEachPixel(glm::ivec2 corner, glm::ivec2 size,
                      std::function<void(glm::ivec2, glm::ivec3)> visit) const {
        // Corner and size are in stage units, but the visitor gets its place in pixels, counted
        // from the corner.
        for (int y = 0; y < size.y * GetParam(); ++y) {
            for (int x = 0; x < size.x * GetParam(); ++x)
                visit({x, y}, pixel(corner * GetParam() + glm::ivec2(x, y)));
        }
    }

    testing::AssertionResult shows(int x, int y, glm::ivec3 expected) const {
        const glm::ivec3 found = pixel(glm::ivec2(x, y) * GetParam());
        // Allows each channel to be off by 2, for rounding in blending.
        if (glm::all(glm::lessThanEqual(glm::abs(found - expected), glm::ivec3(2))))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "found " << found.r << ", " << found.g << ", " << found.b;
    }

private:
    // Must stay ahead of the screen, which is initialised from it.
    SdlPlatform _machine;
    const Screen _screen = _machine.host().screen();
    std::vector<Texel> _pixels;
};

TEST_P(DrawingTest, ShapesBlendInTheOrderOfTheTreeHoweverManyThereAre) {
    Sprite world;
    std::array<Renderable, 200> pile;
    for (Renderable& sprite : pile) {
        world.addChild(sprite);
        // All 200 lie on the same spot and only the last is red, so any green left there means
        // that the order was lost.
        sprite.renderer->drawFilledRect(&sprite == &pile.back() ? RED : GREEN, 1, 0, 0, 40, 20);
    }
    Renderable gui;
    gui.setAlpha(0.5);
    // The negative width makes it reach from 60 back to 20. Its alpha of 0.5 is halved by the
    // parent to 0.25, so over red it gives 255 * 0.75 = 191 red and 255 * 0.25 = 64 blue.
    gui.renderer->drawFilledRect(BLUE, 0.5, 60, 0, -40, 20);
    draw(world, gui);

    EXPECT_TRUE(shows(10, 10, {255, 0, 0}));
    EXPECT_TRUE(shows(30, 10, {191, 0, 64}));
    EXPECT_TRUE(shows(50, 10, {0, 0, 64}));
    EXPECT_TRUE(shows(50, 20, {0, 0, 0}));
}

TEST_P(DrawingTest, AnAtlasFrameShowsItsOwnTexelsAmongShapes) {
    constexpr int SHEET = 512;
    constexpr glm::ivec2 CORNER(424, 414);
    constexpr glm::ivec2 SIZE(21, 15);
    RendererUniversal::defineSprite("checkmark", {CORNER.x, CORNER.y, SIZE.x, SIZE.y}, SHEET, SHEET);
    Renderable world;
    world.renderer->drawFilledRect(RED, 1, 0, 0, 100, 100);
    world.renderer->drawTexturedRectFixedSize("checkmark", 10, 10);
    // Shapes and images alternate, so the renderer has to switch between them without losing their
    // order.
    world.renderer->drawFilledRect(BLUE, 1, 50, 0, 5, 5);
    world.renderer->drawTexturedRectFixedSize("checkmark", 10, 40);
    draw(world, Sprite());

    const AtlasImage atlas = AtlasImage::load(TOVIMARNET_ASSETS "/tovimarnet.png");
    // The frame is defined in the coordinates of level 2. Level 1 is twice as fine, which is why
    // the corner is multiplied by the scaling below.
    const AtlasImage::Level& level = atlas.levels[GetParam() == 1 ? 2 : 1];
    for (const int top : {10, 40}) {
        int covered = 0;
        forEachPixel({10, top}, SIZE, [&](glm::ivec2 place, glm::ivec3 found) {
            const glm::ivec2 source = CORNER * GetParam() + place;
            const Texel texel = level.texels[source.y * level.size.x + source.x];
            // The texels have their alpha multiplied in already, so the red background adds 255
            // less the texel's alpha. Where alpha is 0, the full 255 of red remains.
            EXPECT_NEAR(found.r, texel.r + 255 - texel.a, 16);
            EXPECT_NEAR(found.g, texel.g, 16);
            covered += texel.a > 200;
        });
        // Guards against an empty part of the atlas, which would pass the comparisons above.
        EXPECT_GT(covered, 20);
    }
    EXPECT_TRUE(shows(52, 2, {0, 0, 255}));
}

TEST_P(DrawingTest, ATextLiesWhereLayoutsExpectItInItsColours) {
    constexpr int SIZE = 30;
    TextField text({SIZE, GREEN});
    text.setText("xxx " + FontTag::wrap("xxx", RED));
    text.setPosition(20.3, 40.3);
    draw(Sprite(), text);

    glm::vec2 low(1000);
    glm::vec2 high(0);
    glm::ivec3 brightest(0);
    // Used twice: as the border between green and red letters, which falls in the blank between
    // the words, and as the centre of all lit pixels.
    const double middle = text.x() + 4.2 + (text.textWidth() - 0.2 * SIZE) / 2;
    forEachPixel({0, 0}, {200, 100}, [&](glm::ivec2 place, glm::ivec3 found) {
        brightest = glm::max(brightest, found);
        // Skips the background and the faint edges of letters, whose colour says little.
        if (found.r + found.g < 128)
            return;
        // Half a pixel is added to measure from pixel centres, then the scaling is taken out.
        const glm::vec2 onStage = (glm::vec2(place) + 0.5f) / static_cast<float>(GetParam());
        low = glm::min(low, onStage);
        high = glm::max(high, onStage);
        EXPECT_EQ(found.r > found.g, onStage.x > middle);
    });
    // The largest value of each channel on its own: both colours reach full strength somewhere,
    // and blue appears nowhere.
    EXPECT_EQ(brightest, glm::ivec3(255, 255, 0));
    EXPECT_NEAR((low.x + high.x) / 2, middle, 1);
    EXPECT_NEAR((low.y + high.y) / 2, text.y() + SIZE / 2.0, 1);
    EXPECT_NEAR(high.y - low.y, SIZE / 2.0, 2);
}

TEST_P(DrawingTest, AFieldShowsOneSquareForEachUnitLeft) {
    constexpr int FULL = 21;
    constexpr int SQUARE = 9;
    constexpr int COLUMNS = 8;
    Renderable world;
    world.setPosition(25, 25);
    auto& fields = world.replaceRenderer<RendererResourceFields>(world);
    // The cells show 0 to 21 units in rows of 8, so 10 units lie in column 2 of row 1.
    for (int units = 0; units <= FULL; ++units)
        fields.renderCell(units % COLUMNS, units / COLUMNS, units, 0);
    draw(world, Sprite());

    for (int units = 0; units <= FULL; ++units) {
        int lit = 0;
        forEachPixel(glm::ivec2(units % COLUMNS, units / COLUMNS) * 50, {50, 50},
                     [&](glm::ivec2, glm::ivec3 found) { lit += found.r > found.g; });
        // At scaling 2, a cell of 21 units must light 21 * 81 * 4 = 6804 pixels, and a cell of
        // none must stay dark.
        EXPECT_EQ(lit, units * SQUARE * SQUARE * GetParam() * GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Scaling, DrawingTest, testing::Values(1, 2));

} // namespace
