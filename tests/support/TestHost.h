/*
 * Stands for the device around the game: it reports whatever screen a test sets, and keeps log
 * lines and requests for the test to read. The two request flags are only ever raised here, so a
 * test that wants to see a second request must lower them itself.
 */
#pragma once

#include "platform/Host.h"

#include <algorithm>
#include <vector>

// A screen that tests resize, and a log that they read.
class TestHost : public Host {
public:
    void setScreen(const Screen& screen) { _screen = screen; }

    // Whether any line of the log contains this text.
    bool logged(std::string_view text) const {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(text) != line.npos; });
    }

    Screen screen() const override { return _screen; }
    void keepScreenAwake() override { screenKeptAwake = true; }
    void requestQuit() override { quitRequested = true; }
    std::string platformName() const override { return "test"; }
    std::string version() const override { return "1.0.0"; }
    // The name is ignored, and the result is empty until a test fills buildData.
    std::optional<BuildData> loadBuildData(std::string_view) override { return buildData; }

    void log(std::string_view message) override {
        if (recording)
            lines.emplace_back(message);
    }

    bool recording = true;
    std::vector<std::string> lines;
    bool screenKeptAwake = false;
    bool quitRequested = false;
    std::optional<BuildData> buildData;

private:
    Screen _screen{1280, 720, 96};
};
