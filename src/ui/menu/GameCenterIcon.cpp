/*
 * Follows the connection status with two stacked click areas that slide in together from beyond
 * the right edge. Status events decide whether the areas are visible and whether they bob, and a
 * click opens one of the service's two screens.
 */
#include "ui/menu/GameCenterIcon.h"

#include "effects/SoundManager.h"
#include "progress/GameCenter.h"
#include "util/settings/Settings.h"

namespace {

constexpr double MARGIN = 20;
constexpr double RESTING_Y = 16;
constexpr double BOBBING_Y = 26;

} // namespace

GameCenterIcon::GameCenterIcon() {
    // Filled at zero opacity, so nothing is seen of either area. The second is added last and lies
    // over the first.
    _icon.renderer->drawFilledRect(Settings::COLOR_BACKGROUND, 0, -50, -50, 100, 100);
    _icon2.renderer->drawFilledRect(Settings::COLOR_BACKGROUND, 0, -50, -50, 75, 100);
    for (Renderable* area : {&_icon, &_icon2}) {
        area->visible = false;
        area->addEventListener(MouseEvent::CLICK, this, &GameCenterIcon::handleClick);
        addChild(*area);
    }

    for (const auto status : {GameCenter::CONNECTING, GameCenter::CONNECTED, GameCenter::DISCONNECTED,
                              GameCenter::FAILED, GameCenter::TOGGLE_DISABLED})
        GameCenter::eventDispatcher().addEventListener(status, this, &GameCenterIcon::handleStatus);
}

void GameCenterIcon::show(bool instant) {
    // Starts from the hidden position, so that each showing slides in over the full 40 units.
    setPosition(Settings::STAGE_W + MARGIN, MARGIN);
    GUIBase::show(instant);
}

TweenGoals<Sprite> GameCenterIcon::getShowValues() const {
    return {{X, Settings::STAGE_W - MARGIN}};
}

TweenGoals<Sprite> GameCenterIcon::getHideValues() const {
    return {{X, Settings::STAGE_W + MARGIN}};
}

void GameCenterIcon::handleStatus(const Event& event) {
    for (Renderable* area : {&_icon, &_icon2}) {
        // The bobbing of an earlier status must end before the height is reset, or it would go on
        // moving the area.
        Tweens::stop(*area);
        area->setY(RESTING_Y);
        area->visible = GameCenter::enabled();
        if (event.is(GameCenter::CONNECTING))
            Tweens::to(*area, 0.7, {{Y, BOBBING_Y}}).ease(Easing::quadInOut).repeat().reflect();
    }
    if (event.is(GameCenter::FAILED))
        SoundManager::play(Sfx::menu_error);
}

void GameCenterIcon::handleClick(const MouseEvent& event) {
    SoundManager::play(Sfx::menu_select);
    GameCenter::show(event.target == &_icon2);
}
