#pragma once

#include "platform/Host.h"
#include "shell/AppMain.h"

class BoundsOverlay;

// The game as its host sees it. It saves whenever the player might not come back.
class Root final : public Behaviour {
public:
    void start() override;
    void update() override;
    void render() override { _app.Render(); }
    void pause(bool paused) override;
    void focus(bool focused) override;
    void quit() override;

    // For development tools: outlines every click box and mesh.
    void drawBounds(BoundsOverlay& overlay) const;

    // Only once it has started.
    Game& game() const { return _app.game(); }

private:
    void handleBackKey() const;
    void handleLeaving();

    AppMain _app;
};
