/*
 * Starts the subsystems in order, runs the frame and takes everything down again. Main must come
 * before Loop and Render, as it creates the game they use. A frame first lays out the stage if the
 * screen has changed, then advances tweens, input and the game, and last counts down to the
 * autosave. Much of the state is static, in Settings and the subsystems, so the destructor has to
 * reset it explicitly.
 */
#include "shell/AppMain.h"

#include "display/AppRenderer.h"
#include "display/Lib.h"
#include "display/Stage.h"
#include "display/geometry/Math.h"
#include "display/renderers/RendererUniversal.h"
#include "display/text/TextRendererCache.h"
#include "effects/Shaker.h"
#include "effects/SoundManager.h"
#include "effects/SoundPlayer.h"
#include "game/Game.h"
#include "platform/Platform.h"
#include "progress/GameCenter.h"
#include "progress/SaveManager.h"
#include "ui/widgets/IterateResize.h"
#include "view/TextureManager.h"

namespace {

// The title screen shows more of the station than a new game does.
constexpr double START_UP_ZOOM = 1.15;
constexpr double CAMERA_DEPTH = 800;

// A screen that is denser and larger than this is scaled up, and one that is lower is scaled down.
constexpr double DENSE_DPI = 120;
constexpr int LARGE_WIDTH = 1461;
constexpr int LARGE_HEIGHT = 761;
constexpr int SMALL_HEIGHT = 360;

int autosaveFrames() {
    return Settings::AUTOSAVE_FREQUENCY / 160;
}

} // namespace

AppMain::AppMain() = default;

AppMain::~AppMain() {
    // Saving stops before the game goes, and the game is destroyed while sound, text and rendering
    // still exist.
    SaveManager::shutdown();
    _game.reset();
    GameCenter::shutdown();
    SoundManager::shutdown();
    SoundPlayer::shutdown();
    TextRendererCache::shutdown();
    RendererUniversal::shutdown();
    Lib::shutdown();
    Tweens::shutdown();
    Shaker::shakeDuration(0);
    // Settings are static and were changed by loading and by layout, so the next application would
    // otherwise inherit them.
    Settings::restoreDefaults();
}

void AppMain::Main() {
    Lib::init();
    const std::int64_t initStart = Lib::getTimerFloat();
    Lib::trace("Started init at ", initStart);
    Lib::trace("Threaded startup");

    RendererUniversal::init();
    platform().graphics().setClearColor(Settings::COLOR_BACKGROUND);
    Lib::trace("Stuff on screen after ", Lib::getTimerFloat() - initStart, "ms");

    InitializeGameAssets();
    TextureManager::init();
    InitializeGameSystems();
    Lib::trace("Completed init in ", Lib::getTimerFloat() - initStart, "ms");

    // Puts the first autosave a full interval after the start.
    _saveTime = autosaveFrames();
    Lib::startTimer();
}

void AppMain::Loop() {
    SoundPlayer::update();
    Update();
}

void AppMain::Render() const {
    AppRenderer::Render(*_game, *_game->gui);
}

double AppMain::CalculateScaling() {
    if (Settings::FORCE_SCREEN_SCALING > 0)
        return Settings::FORCE_SCREEN_SCALING;
    // All three limits must be exceeded: a dense but small screen is not scaled up.
    if (platform().host().screen().dpi > DENSE_DPI && Settings::STAGE_W > LARGE_WIDTH &&
        Settings::STAGE_H > LARGE_HEIGHT)
        return 2;
    return Settings::STAGE_H < SMALL_HEIGHT ? 0.5 : 1;
}

void AppMain::InitializeGameAssets() {
    SoundPlayer::init();
    SoundManager::init();
}

void AppMain::InitializeBuildInfo() {
    Settings::BUILD_EDITION = platform().host().platformName();
    Settings::BUILD_VERSION = BuildData::version();
    // Without build data the version stands alone, with no build number.
    if (const std::optional<BuildData> build = platform().host().loadBuildData("BuildData")) {
        Settings::BUILD_TIMESTAMP = build->timestamp;
        Settings::BUILD_VERSION += concat(" #", build->buildNumber);
    }
    Lib::trace("Version:  ", Settings::BUILD_VERSION);
    Lib::trace("Built on: ", Settings::BUILD_TIMESTAMP);
}

void AppMain::InitializeGameSystems() {
    SaveManager::init(Lib::stage());
    // Comes before the game is made, so that it is built under the saved settings.
    SaveManager::loadSettings();
    InitializeBuildInfo();

    _game = std::make_unique<Game>();
    Lib::current().addChild(*_game);
    _game->init();
    _game->render->setZoom(START_UP_ZOOM);
    Lib::current().addChild(*_game->gui);

    // Drawing starts below these two, and they never move.
    Lib::stage().renderer->validateTransform();
    Lib::current().renderer->validateTransform();
}

void AppMain::Update() {
    const Screen screen = platform().host().screen();
    // The scaling is compared too, since a change of the forced scaling alters the layout without
    // a change in screen size.
    if (screen.width != _oldScreen.width || screen.height != _oldScreen.height ||
        CalculateScaling() != _oldScaling)
        HandleResize();

    Tweens::update();
    _touchInput.update();
    _controlInput.update(*_game->input);
    _game->update();
    SaveManager::update();
    countDownToAutosave();
}

void AppMain::HandleResize() {
    const Screen screen = platform().host().screen();
    // CalculateScaling reads the stage size, so that must first hold the raw pixels. Only then is
    // it turned into stage units, at least 1 each way even for a screen of no size.
    Settings::STAGE_W = screen.width;
    Settings::STAGE_H = screen.height;
    Settings::SCREEN_SCALING = CalculateScaling();
    Settings::STAGE_W = std::max(roundToInt(screen.width / Settings::SCREEN_SCALING), 1);
    Settings::STAGE_H = std::max(roundToInt(screen.height / Settings::SCREEN_SCALING), 1);

    Lib::trace("scaling: ", Settings::SCREEN_SCALING);
    Lib::trace("screenDPI: ", screen.dpi);
    Lib::trace("stage size: ", Settings::STAGE_W, " x ", Settings::STAGE_H,
               Settings::SCREEN_SMALL ? " (small)" : " (regular)");

    // There is one layout for every screen.
    Settings::SCREEN_SMALL = false;
    Settings::GUI_TOP_END = 96;
    Settings::GUI_BOTTOM_HEIGHT = 112;

    // Widgets are resized only after the new stage size is set, and listeners hear of it once the
    // camera fits too.
    IterateResize::iterate(Lib::stage());
    UpdateCamera();
    Lib::stage().dispatchEvent(Event(Event::RESIZE));

    // Worked out again from the new stage, as the next frame's check will be.
    _oldScreen = screen;
    // A dense screen of 2000 x 1000 is scaled by 2, giving a stage of 1000 x 500, for which the
    // function now returns 1. Storing the 2 would cause a new layout every frame.
    _oldScaling = CalculateScaling();
}

void AppMain::UpdateCamera() {
    const Screen screen = platform().host().screen();
    // Half the screen in stage units, which centres the camera: 2000 pixels at a scaling of 2 give
    // 500.
    const double halfWidth = screen.width * 0.5 / Settings::SCREEN_SCALING;
    const double halfHeight = screen.height * 0.5 / Settings::SCREEN_SCALING;
    platform().graphics().setCamera(
        {glm::vec3(halfWidth, halfHeight, CAMERA_DEPTH), static_cast<float>(halfHeight)});
}

void AppMain::countDownToAutosave() {
    // With a count of 3, three frames pass and the fourth saves.
    if (--_saveTime >= 0)
        return;
    SaveManager::save();
    _saveTime = autosaveFrames();
}
