/*
 * Forwards the host's calls to the application, and saves on pause, loss of focus and quit. Start
 * must come first, because the other calls reach into the game that it creates.
 */
#include "shell/Root.h"

#include "display/AppRenderer.h"
#include "display/Lib.h"
#include "game/Game.h"
#include "platform/Platform.h"
#include "progress/SaveManager.h"

void Root::start() {
    platform().host().keepScreenAwake();
    _app.Main();
}

void Root::update() {
    _app.Loop();
    if (platform().input().backKeyPressed())
        handleBackKey();
}

void Root::pause(bool paused) {
    if (paused)
        handleLeaving();
}

void Root::focus(bool focused) {
    if (!focused)
        handleLeaving();
}

void Root::quit() {
    SaveManager::saveBeforeLeaving();
}

void Root::drawBounds(BoundsOverlay& overlay) const {
    AppRenderer::RenderBounds(game(), overlay);
    AppRenderer::RenderBounds(*game().gui, overlay);
}

void Root::handleBackKey() const {
    GUIManager& gui = *game().gui;
    // While home is showing, the key acts as a click on the menu; otherwise it asks the host to
    // quit.
    if (gui.home().isShowing()) {
        gui.handleClickMenu();
        return;
    }
    platform().host().requestQuit();
    Lib::trace("Quit!");
}

void Root::handleLeaving() {
    SaveManager::saveBeforeLeaving();
    _app.touchInput().ReleaseMainTouch();
}
