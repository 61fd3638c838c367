#pragma once

#include "display/events/MouseEvent.h"
#include "ui/widgets/GUIBase.h"

// The place in the title menu's top right corner for the achievements service's two screens. As no service
// is connected, its two areas have neither a picture nor a click box.
class GameCenterIcon final : public GUIBase {
public:
    GameCenterIcon();

    void show(bool instant = false) override;

private:
    TweenGoals<Sprite> getShowValues() const override;
    TweenGoals<Sprite> getHideValues() const override;

    void handleStatus(const Event& event);
    void handleClick(const MouseEvent& event);

    // The achievements' area, and the leaderboards' over the left three quarters of it.
    Renderable _icon;
    Renderable _icon2;
};
