/*
 * Assembles the title screen and turns its clicks into events for the interface manager. A new
 * game passes through the mode bar to pickMode() and newGame(), which either sends the event or
 * first asks about overwriting, and the answer comes back with the mode remembered in between.
 * Panels are switched through showElement(), which hides the others. Missions decide which modes
 * are open, and the station's age decides whether there is a game to resume.
 */
#include "ui/menu/MainMenu.h"

#include "display/Services.h"
#include "effects/SoundManager.h"
#include "progress/SaveManager.h"
#include "progress/missions/MissionManager.h"
#include "station/BuildManager.h"
#include "ui/GUIManager.h"
#include "util/settings/Settings.h"

namespace {

constexpr Color BRIGHT = FontSettings::BRIGHT;
constexpr double VEIL_ALPHA = 0.65;
constexpr double BAR_SPACING = 70;
constexpr double DIMMED_BAR_ALPHA = 0.7;
constexpr double DIM_DURATION = 0.1;
constexpr int TILE_WIDTH = 40;
constexpr double TILE_HEIGHT = 277;

// A station younger than this has never been played.
constexpr double RESUMABLE_AGE = 0.1;

// By game mode.
constexpr std::array NEW_GAME_EVENTS{GameEvent::NEW_GAME, GameEvent::NEW_GAME_PLUS, GameEvent::NEW_GAME_ZEN};

std::string buildLine() {
    const std::string edition =
        Settings::BUILD_EDITION.empty() ? "" : Settings::BUILD_EDITION + " edition - ";
    return edition + Settings::BUILD_VERSION + "  ";
}

} // namespace

MainMenu::MainMenu(GUIManager& gui, const BuildManager& build, TutorialManager& tutorial,
                   MissionManager& missions)
    : _gui(gui), _build(build), _missionManager(missions),
      _menu({{"new game", 0x779640}, {"resume game", 0x4074A0}, {"options", 0xD36B25}, {"credits", 0xE0A11C}},
            600),
      _newGameConfirm({{"overwrite previous game?", BRIGHT}, {"yes", BRIGHT}, {"cancel", BRIGHT}}, 600),
      _pickGameType({{Settings::getGameModeName(Settings::MODE_NORMAL), BRIGHT, "gametype-0"},
                     {Settings::getGameModeName(Settings::MODE_PLUS), BRIGHT, "gametype-1"},
                     {Settings::getGameModeName(Settings::MODE_ZEN), BRIGHT, "gametype-2"}},
                    565, -15),
      _missions(missions, true), _options(tutorial, missions),
      _buildInfo(FontSettings::getDefaultTextField(13, 0x525063, 1280)) {
    _container.addChild(_fadebar);
    _container.addChild(_logo);
    // The first entry is the question itself, so it is disabled and only the two answers get
    // handlers.
    _newGameConfirm.getIndex(0).setEnabled(false);
    _pickGameType.durationHide = 0.3;
    _buildInfo.setText(buildLine());
    for (Sprite* child :
         std::initializer_list<Sprite*>{&_container, &_menu, &_newGameConfirm, &_pickGameType, &_missions,
                                        &_credits, &_options, &_gameCenterIcon, &time, &_buildInfo})
        addChild(*child);

    // Hidden as it is, the first layout fades it out at once. Until then it is clear, so that nothing of it
    // shows in the first frame.
    _pickGameType.show();
    visible = true;
    setAlpha(0);

    onClick(_menu.getIndex(0), &MainMenu::handleClickNewGame);
    onClick(_menu.getIndex(1), &MainMenu::handleClickResume);
    onClick(_menu.getIndex(2), &MainMenu::handleClickOptions);
    onClick(_menu.getIndex(3), &MainMenu::handleClickCredits);
    onClick(_newGameConfirm.getIndex(1), &MainMenu::handleClickOverwrite);
    onClick(_newGameConfirm.getIndex(2), &MainMenu::handleClickCancel);
    // The mode numbers serve as button indices here and as indices into NEW_GAME_EVENTS, so the
    // bar's entries, the events and the modes must keep one order.
    onClick(_pickGameType.getIndex(Settings::MODE_NORMAL), &MainMenu::handleClickNewClassic);
    onClick(_pickGameType.getIndex(Settings::MODE_PLUS), &MainMenu::handleClickNewPlus);
    onClick(_pickGameType.getIndex(Settings::MODE_ZEN), &MainMenu::handleClickNewZen);
}

void MainMenu::home(bool doSave) {
    if (doSave)
        SaveManager::save();
    show();
    // Whatever panel was open when the player left is hidden at once, so that it does not fade out
    // over the missions.
    showElement(_missions, true);
}

void MainMenu::show(bool instant) {
    GUIBase::show(instant);
    // Worked out at every showing, because the station ages between visits. An age of exactly 0.1
    // is not enough.
    resumegame().setEnabled(_build.station().core->age > RESUMABLE_AGE);
    Tweens::to(_container, duration(instant, 1), {{Y, -60}});
    _logo.show(instant);
    _gameCenterIcon.show(instant);
    time.show();
    _menu.show(instant);
}

void MainMenu::handleResize() {
    GUIBase::handleResize();
    const Point size = stageSize();

    renderer->clearGraphics();
    renderer->drawFilledRect(Settings::COLOR_BACKGROUND, VEIL_ALPHA, 0, 0, size.x, size.y);

    _fadebar.renderer->clearGraphics();
    // Runs one tile past the stage's width. At a STAGE_W of 960 the tiles start at 0 to 960, 25 in
    // all, and reach 1000.
    for (int left = 0; left < Settings::STAGE_W + TILE_WIDTH; left += TILE_WIDTH)
        _fadebar.renderer->drawTexturedRectFixedSize("menu-dither-fade", left, 0);
    _fadebar.setY((size.y - TILE_HEIGHT) / 2);

    // The mode bar and the question hang below the main bar. On a stage 640 high they come to 380
    // and 450, with the main bar at 310.
    _menu.setY(size.y / 2 - 10);
    _pickGameType.setY(_menu.y() + BAR_SPACING);
    _newGameConfirm.setY(_menu.y() + 2 * BAR_SPACING);
    // Placed by its measured width, so that the line ends 10 short of the right edge whatever its
    // length.
    _buildInfo.setPosition(size.x - _buildInfo.textWidth() - 10, size.y - 30);
}

void MainMenu::handleClickQuit() {
    System::exit(0);
}

void MainMenu::onClick(BarTextButton& button, void (MainMenu::*handler)()) {
    button.addEventListener(MouseEvent::CLICK, this, handler);
}

// Hides the other panels, the overwrite question among them, before it shows the one asked for. A
// new panel must join this list, or it will stay up beside the rest.
void MainMenu::showElement(GUIBase& element, bool instantHide) {
    for (GUIBase* other :
         std::initializer_list<GUIBase*>{&_newGameConfirm, &_pickGameType, &_credits, &_options, &_missions})
        if (other != &element)
            other->hide(instantHide);
    element.show();
}

// A click for the panel that is already open does nothing and makes no sound.
void MainMenu::openPanel(GUIBase& panel) {
    if (panel.isShowing())
        return;
    SoundManager::play(Sfx::menu_select);
    showElement(panel);
}

// The state is tested here, so a click on a mode that is still locked has no effect.
void MainMenu::pickMode(int mode) {
    if (_pickGameType.getIndex(mode).enabled())
        newGame(mode);
}

void MainMenu::newGame(int mode, bool force) {
    // Kept before the question is asked, as the handler for the answer has no other way to know
    // the mode.
    _pickedMode = mode;
    // A station with minions counts as a game worth asking about. The question is shown directly,
    // not through showElement(), so that the mode bar stays up above it.
    if (!force && !_build.station().minions.empty()) {
        SoundManager::play(Sfx::menu_error);
        _newGameConfirm.show();
        return;
    }
    SoundManager::play(Sfx::menu_select);
    _gui.menuEvent(NEW_GAME_EVENTS.at(static_cast<std::size_t>(mode)));
}

// A second click closes the mode bar by way of the cancel handler. On opening, the two extra modes
// are checked again, since a mission may have been completed in the meantime; a completed level of
// 0 is enough.
void MainMenu::handleClickNewGame() {
    if (_pickGameType.isShowing()) {
        handleClickCancel();
        return;
    }

    // The first mission opens the other two modes.
    for (const int mode : {Settings::MODE_PLUS, Settings::MODE_ZEN})
        _pickGameType.getIndex(mode).setEnabled(_missionManager.getCompletedLevel() >= 0);
    SoundManager::play(Sfx::menu_select);
    Tweens::to(_menu, DIM_DURATION, {{ALPHA, DIMMED_BAR_ALPHA}});
    showElement(_pickGameType);
}

void MainMenu::handleClickResume() {
    if (resumegame().enabled())
        _gui.menuEvent(GameEvent::RESUME_GAME);
}

void MainMenu::handleClickNewClassic() {
    pickMode(Settings::MODE_NORMAL);
}

void MainMenu::handleClickNewPlus() {
    pickMode(Settings::MODE_PLUS);
}

void MainMenu::handleClickNewZen() {
    pickMode(Settings::MODE_ZEN);
}

void MainMenu::handleClickOverwrite() {
    SoundManager::play(Sfx::menu_select);
    // Forced, because the old station still has its minions and the question would come up again.
    newGame(_pickedMode, true);
}

// Undoes the dimming from handleClickNewGame() and returns to the missions, which hides both the
// mode bar and the question.
void MainMenu::handleClickCancel() {
    Tweens::to(_menu, DIM_DURATION, {{ALPHA, 1}});
    SoundManager::play(Sfx::menu_select);
    showElement(_missions);
}
