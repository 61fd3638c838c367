#pragma once

#include "ui/widgets/GUIBase.h"

// The tab in the top left corner that leads back to the title menu.
class HomeButton final : public GUIBase {
public:
    HomeButton();

private:
    TweenGoals<Sprite> getShowValues() const override { return {{X, 0}}; }
    TweenGoals<Sprite> getHideValues() const override { return {{X, -53}}; }
};
