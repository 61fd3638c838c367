/*
 * Owns the managers, connects them, and runs the game frame by frame. init builds everything and
 * ends in the first reset, which loads the save or starts a fresh station. Each update then sets
 * the game speed, ticks the clock, refreshes a station whose logic is stale, plays a step unless a
 * menu is open, and draws. The station's two validity flags carry the news of a change to the
 * place in update that deals with it.
 */
#include "game/Game.h"

#include "display/Lib.h"
#include "effects/ParticleManager.h"
#include "effects/SoundManager.h"
#include "progress/GameCenter.h"
#include "progress/SaveManager.h"
#include "station/grid/GridManager.h"

#include <algorithm>
#include <array>

namespace {

constexpr double FRAMES_PER_SECOND = 60;
constexpr double WORLD_FADE_IN_DELAY = 1;

// Per frame.
constexpr double SPEED_UP = 1.05;
constexpr double SLOW_DOWN = 0.9;
constexpr double DEAD_STATION_SPIN = 0.1;

// By game mode.
constexpr std::array MAP_NAMES{"map", "map_plus", "map_zen"};

} // namespace

Game::~Game() {
    // The render manager goes with this object, and sounds must not ask it for positions
    // afterward. With null they play in the middle.
    PositionalSound::render = nullptr;
    GridManager::clearResourceCellCache();
}

void Game::init() {
    Lib::trace("Initializing game...");

    // The world is not hit through the display tree: the input manager listens on the stage.
    mouseEnabled = false;
    mouseChildren = false;

    GameCenter::init();
    InputManager::init();
    ParticleManager::init();
    createManagers();
    connectManagers();
    // The game owns this timer, so the callback cannot run once the game is gone. By the time it
    // fires, createManagers has made the render manager.
    Tweens::timer(*this, WORLD_FADE_IN_DELAY).onComplete([this] { render->show(); });

    GameCenter::onReset();
    // The reset below asks for music again. No update comes between, so the first request is still
    // waiting, and a different mode simply replaces its piece.
    SoundManager::startMusic();
    SaveManager::loadMissions();
    Lib::trace("Initialization complete...");
    reset(true, Settings::GAME_MODE);
}

void Game::reset(bool loadSavedGame, int mode) {
    Lib::trace("Reset game...");
    _config.reload();
    if (!Settings::isGameMode(mode)) {
        Lib::trace("Game mode was wrong: ", mode);
        mode = Settings::MODE_NORMAL;
    }
    Settings::GAME_MODE = mode;
    // A dead station leaves the speed at 0, and multiplying by SPEED_UP could never lift it from
    // there, so a new game has to set it outright.
    timestep.gameSpeed = Settings::DEFAULT_GAME_SPEED;

    // These point into the station that is about to go.
    GridManager::clearResourceCellCache();
    tasks->forgetMinions();

    // The order of the tests matters: load runs only when a save is wanted and exists, and its
    // failure leads to a fresh game as well.
    if (!loadSavedGame || !SaveManager::hasSave() || !SaveManager::load())
        startFreshGame(mode);

    // Only now is the mode known: a saved game brings its own.
    SoundManager::startMusic();
    missions->reset();
    resources->update();

    render->center();
    render->starfield.render();
    input->reset();
    build->preview();
    render->renderStation();

    _delay = 0;
    fastforward = false;
    Lib::trace("Reset completed...");
}

void Game::update() {
    updateGameSpeed();
    timestep.tick();

    const Station& station = build->station();
    // Kept for the choice further down, because revalidateLogic clears the staleness before that
    // point is reached.
    const bool logicWasStale = !station.validLogical();
    if (logicWasStale)
        revalidateLogic();

    gui->menu.time.time = station.core->age;
    gui->menu.time.wave = enemies->completedWave();
    if (!gui->inMenu())
        play();
    // Enemies are updated even while a menu is open, and are told so, unlike the rest of the
    // world, which moves in play.
    enemies->update(timestep.timeDelta(), gui->inMenu());

    // Tested after play, so a picture that goes stale during this frame's input is redrawn at
    // once. Either branch calls afterValidationUpdate, so it runs at most once a frame.
    if (!station.validVisual())
        revalidatePicture();
    else if (logicWasStale)
        build->afterValidationUpdate();
    render->render(timestep.timeDelta());
}

void Game::createManagers() {
    // The order is fixed by the constructors: each manager is dereferenced for the ones below it,
    // so it must exist by then.
    build = std::make_unique<BuildManager>();
    tasks = std::make_unique<TaskManager>(*build);
    resources = std::make_unique<ResourceManager>(*build);
    enemies = std::make_unique<EnemyManager>(*build);
    render = std::make_unique<RenderManager>(*this, *build, *enemies);
    input = std::make_unique<InputManager>(*build, *render);

    const Managers managers{build.get(), tasks.get(), resources.get(), enemies.get()};
    tutorial = std::make_unique<TutorialManager>(managers, *input);
    missions = std::make_unique<MissionManager>(managers);
    SaveManager::setObjects(*build, *enemies, *tutorial, *missions);
    gui = std::make_unique<GUIManager>(*build, *tasks, *resources, *enemies, *input, *tutorial, *missions);
}

void Game::connectManagers() {
    // The gui is built last, from the managers that need it in return, so they can get it only now
    // and through setters.
    input->setGUI(*gui);
    tutorial->setGUI(gui->tutorial);
    render->setGUI(*gui);
    render->setTutorial(*tutorial);
    missions->setGUI(*gui);
    PositionalSound::render = render.get();

    input->addEventListener(InputEvent::BUILD, this, &Game::handleMerge);
    input->addEventListener(InputEvent::MOVE, this, &Game::handleMove);
    input->addEventListener(InputEvent::ROTATE, this, &Game::handleRotate);
    input->addEventListener(InputEvent::MENU, this, &Game::handleHome);

    // Three events share one handler, which tells the mode from the event's type.
    gui->addEventListener(GameEvent::NEW_GAME, this, &Game::handleNewGame);
    gui->addEventListener(GameEvent::NEW_GAME_PLUS, this, &Game::handleNewGame);
    gui->addEventListener(GameEvent::NEW_GAME_ZEN, this, &Game::handleNewGame);
    gui->addEventListener(GameEvent::RESUME_GAME, this, &Game::handleResumeGame);
    gui->addEventListener(GameEvent::MENU, this, &Game::handleHome);
}

void Game::startFreshGame(int mode) {
    // A load that failed may have got as far as applying its upgrades.
    _config.reload();

    build->reset();
    // An index beyond the three names would throw here. reset has already replaced a mode that the
    // settings do not know.
    GridManager::createStation(build->station(), MAP_NAMES.at(static_cast<std::size_t>(mode)));
    enemies->reset();
    tutorial->reset();
}

void Game::updateGameSpeed() {
    double& speed = timestep.gameSpeed;
    if (!build->station().alive()) {
        // The selection and the room being placed are dropped in every frame, so nothing stays
        // picked on a dead station. The spin follows real time, since the game's own speed is 0.
        speed = 0;
        build->setSelected(nullptr);
        build->hideRoom();
        render->rotation += timestep.realtimeDelta() * DEAD_STATION_SPIN;
    } else if (InputManager::fastForward() || fastforward) {
        // Grows by 5 percent a frame up to the cap, so it doubles in about 15 frames.
        speed = std::min(speed * SPEED_UP, Settings::getFastForwardSpeed());
    } else if (speed > Settings::DEFAULT_GAME_SPEED) {
        // Loses a tenth a frame, as from 4 to 3.6 to 3.24, and the maximum stops it exactly at the
        // default speed.
        speed = std::max(speed * SLOW_DOWN, Settings::DEFAULT_GAME_SPEED);
    }
}

void Game::revalidateLogic() {
    tasks->update();
    build->station().refreshWeaponRangeCells();
    // Marked valid last, once the roster and the weapon cells have been brought up to date.
    build->station().validate(true);
}

void Game::play() {
    const double frames = timestep.realtimeDelta();
    // These three run on real time, so the player can still act while the game stands still. The
    // tutorial and the missions count seconds: 3 frames are 0.05.
    input->update(frames);
    tutorial->update(frames / FRAMES_PER_SECOND);
    missions->update(frames / FRAMES_PER_SECOND);

    const double gameSeconds = timestep.timeDelta();
    // Without game time the station, the particles and the shaker all freeze, and the periodic
    // refresh pauses too.
    if (gameSeconds <= 0)
        return;
    refreshPeriodically(frames);
    build->station().update(gameSeconds);
    ParticleManager::update(gameSeconds);
    _shaker.update(frames);
}

// About once a real second, the roster and the resource totals take turns.
void Game::refreshPeriodically(double frames) {
    _delay += frames;
    // At one frame per update this passes on the 61st, so each of the two refreshes comes round
    // about every two seconds. The description is renewed on both turns.
    if (_delay <= FRAMES_PER_SECOND)
        return;

    if (_delaytoggle)
        resources->update();
    else
        tasks->update();
    gui->selectedview.updateDescription();
    _delaytoggle = !_delaytoggle;
    _delay = 0;
}

void Game::revalidatePicture() {
    build->preview();
    render->renderStation();
    // The picture counts as valid only after it has been drawn, and the update that follows
    // validation comes last.
    build->station().validate(false);
    build->afterValidationUpdate();
}

void Game::handleNewGame(const GameEvent& event) {
    int mode = Settings::MODE_NORMAL;
    if (event.is(GameEvent::NEW_GAME_PLUS))
        mode = Settings::MODE_PLUS;
    else if (event.is(GameEvent::NEW_GAME_ZEN))
        mode = Settings::MODE_ZEN;

    // The new station is in place before the menu that covers it is hidden.
    reset(false, mode);
    gui->hideMenu();
}

void Game::handleResumeGame() {
    gui->hideMenu();
    SoundManager::play(Sfx::menu_select);
}

void Game::handleHome() {
    // With the menu already open, a second request neither shows it again nor repeats the sound.
    if (!gui->menu.isHidden())
        return;
    gui->showMenu();
    SoundManager::play(Sfx::menu_select);
}
