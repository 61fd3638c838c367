/*
 * Answers the game's questions about the screen, the system and the build, writes its log and
 * passes on its wish to keep the screen awake.
 */
#include "platform/sdl/SdlHost.h"

#include "platform/Strings.h"
#include "platform/sdl/SdlWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

SdlHost::SdlHost(const SdlWindow& window, std::filesystem::path assets)
    : _window(window), _assets(std::move(assets)) {}

Screen SdlHost::screen() const {
    return _window.screen();
}

void SdlHost::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

void SdlHost::log(std::string_view message) {
    std::string line(message);
    // A message stays one line of the log, whatever line breaks it contains.
    std::ranges::replace(line, '\n', ' ');
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string SdlHost::platformName() const {
    std::string name = SDL_GetPlatform();
    // "Mac OS X" becomes "macosx". SDL_strlwr changes the buffer in place and returns it, and the
    // result is a copy.
    std::erase(name, ' ');
    return SDL_strlwr(name.data());
}

std::string SdlHost::version() const {
    return TOVIMARNET_VERSION;
}

std::optional<BuildData> SdlHost::loadBuildData(std::string_view name) {
    try {
        // A file that cannot be opened fails in the parser, so it ends in the catch below, as do
        // bad JSON, a missing key and a value of the wrong type.
        const auto record = nlohmann::json::parse(std::ifstream(_assets / concat(name, ".json")));
        return BuildData{record.at("git"), record.at("buildNumber"), record.at("timestamp"),
                         record.at("timestampUnix")};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
