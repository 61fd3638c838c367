/*
 * Draws the tab once, in its constructor, and sets up its click box.
 */
#include "ui/hud/HomeButton.h"

HomeButton::HomeButton() {
    setClickBox({0, 0, 85, 65});
    renderer->drawTexturedRectFixedSize("home", 40, 0);
    renderer->drawFilledRect(0x191E29, 1, 0, 0, 40, 25);
    buttonMode = true;
    mouseChildren = false;
}
