/*
 * Draws the name from two textures side by side, keeps it centred and replays its fade at each
 * showing that is not instant.
 */
#include "ui/menu/Logo.h"

#include "effects/SoundManager.h"

#include <utility>

Logo::Logo() {
    renderer->drawTexturedRectFixedSize("menu-logo-tovi", 0, 0);
    renderer->drawTexturedRectFixedSize("menu-logo-marnet", 269, 0);
    setAlpha(0);
}

void Logo::show(bool instant) {
    if (!instant) {
        setAlpha(0);
        // Reading the flag also clears it. An instant showing leaves it set.
        if (std::exchange(_firstShow, false))
            SoundManager::play(Sfx::logo_sound);
    }
    GUIBase::show(instant);
}

void Logo::handleResize() {
    GUIBase::handleResize();
    setPosition(stageSize().x / 2 - 300, stageSize().y / 2 - 92.5);
}
