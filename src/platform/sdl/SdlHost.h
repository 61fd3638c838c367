/*
 * Tells the game about its surroundings through the window and the assets folder, and holds the
 * flag by which the game asks to end.
 */
#pragma once

#include "platform/Host.h"

#include <filesystem>

class SdlWindow;

// The log is standard error.
class SdlHost : public Host {
public:
    SdlHost(const SdlWindow& window, std::filesystem::path assets);

    bool quitRequested() const { return _quitRequested; }

    Screen screen() const override;
    void keepScreenAwake() override;
    // Nothing stops here: the main loop looks at the flag before its next round.
    void requestQuit() override { _quitRequested = true; }
    void log(std::string_view message) override;
    std::string platformName() const override;
    std::string version() const override;
    std::optional<BuildData> loadBuildData(std::string_view name) override;

private:
    // Not owned, so the window must outlive the host.
    const SdlWindow& _window;
    std::filesystem::path _assets;
    bool _quitRequested = false;
};
