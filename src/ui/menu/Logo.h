#pragma once

#include "ui/widgets/GUIBase.h"

// The game's name. It chimes the first time it fades in.
class Logo final : public GUIBase {
public:
    Logo();

    void show(bool instant = false) override;
    void handleResize() override;

private:
    bool _firstShow = true;
};
