/*
 * Owns the interface panels and switches between the play panels and the menu. Construction hides
 * the play panels, and a timer then opens the menu and marks the interface as initialized. Later,
 * showMenu and hideMenu swap the two groups, and clicks leave as GameEvents while the panel they
 * belong to is showing.
 */
#include "ui/GUIManager.h"

namespace {
constexpr double TITLE_DELAY = 0.75;
}

GUIManager::GUIManager(BuildManager& build, TaskManager& tasks, ResourceManager& resources,
                       EnemyManager& enemies, InputManager& input, TutorialManager& tutorialManager,
                       MissionManager& missions)
    : roomtype(build, input), taskpicker(tasks), selectedview(build, roomtype),
      menu(*this, build, tutorialManager, missions), tutorial(roomtype), _queuepreview(build),
      _resourceview(resources), _timeline(enemies), _missions(missions, false) {
    // From the back to the front.
    for (Sprite* panel : std::initializer_list<Sprite*>{
             &_offscreenIndicators, &roomtype, &_queuepreview, &taskpicker, &_resourceview, &selectedview,
             &_timeline, &menu, &tutorial, &_missions, &_ending, &_home})
        addChild(*panel);

    tutorial.bar.addEventListener(MessageBarEvent::SHOW, this, &GUIManager::handleMessageBarEvent);
    tutorial.bar.addEventListener(MessageBarEvent::HIDE, this, &GUIManager::handleMessageBarEvent);
    _home.addEventListener(MouseEvent::CLICK, this, &GUIManager::handleClickMenu);

    hideNonMenuItems(true);
    Tweens::timer(*this, TITLE_DELAY).onComplete([this] { handleInitComplete(); });
}

void GUIManager::showMenu() {
    hideNonMenuItems(false);
    menu.home();
}

void GUIManager::hideMenu(bool instant) {
    for (GUIBase* panel : playPanels())
        panel->show(instant);
    menu.hide(instant);
}

void GUIManager::menuEvent(GameEvent::Type type) {
    // Drops events that arrive while the menu is not showing, so they cannot trigger a game
    // action.
    if (menu.isShowing())
        dispatchEvent(GameEvent(type));
}

void GUIManager::handleClickMenu() {
    if (_home.isShowing())
        dispatchEvent(GameEvent(GameEvent::MENU));
}

bool GUIManager::inMenu() const {
    // The wait for the title counts as being in the menu, although no menu has been opened yet.
    return !_initialized || !menu.isHidden() || !_missions.isHidden() || !_ending.isHidden();
}

void GUIManager::completeMission(const Mission& mission, bool playEnding) {
    // The callback may outlive this call, so playEnding is captured by value.
    _missions.completeMission(mission, [this, playEnding] {
        if (playEnding)
            showEnding();
    });
}

// hideMenu shows this group and hideNonMenuItems hides it, so a panel added here follows both. The
// ending is left out because leaving the menu must not show it.
std::array<GUIBase*, 8> GUIManager::playPanels() {
    return {&roomtype,     &_queuepreview, &taskpicker, &_resourceview,
            &selectedview, &_timeline,     &tutorial,   &_home};
}

void GUIManager::hideNonMenuItems(bool instant) {
    for (GUIBase* panel : playPanels())
        panel->hide(instant);
    _ending.hide(instant);
}

void GUIManager::handleInitComplete() {
    _initialized = true;
    menu.home(false);
}

void GUIManager::handleMessageBarEvent(const MessageBarEvent& event) {
    // The selection view makes way for the tutorial's message bar from its SHOW event until its
    // HIDE event.
    selectedview.setAvoidBar(event.is(MessageBarEvent::SHOW));
}

void GUIManager::showEnding() {
    // Has to come first, since it also hides the home button and the ending that are shown below.
    hideNonMenuItems(true);
    _home.show();
    menu.hide(true);
    _ending.show();
}
