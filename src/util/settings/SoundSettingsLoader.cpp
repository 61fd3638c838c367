/*
 * Fills a map of numbers at construction, and empties it before each reload so that no earlier
 * value lingers.
 */
#include "util/settings/SoundSettingsLoader.h"

#include "platform/Strings.h"

SoundSettingsLoader::SoundSettingsLoader() : SettingsLoader("assets/sounds.cfg") {
    reload();
}

void SoundSettingsLoader::reload() {
    _volumes.clear();
    SettingsLoader::reload();
}

double SoundSettingsLoader::getValue(std::string_view key) const {
    const auto found = _volumes.find(key);
    return found == _volumes.end() ? 1 : found->second;
}

void SoundSettingsLoader::setValue(std::string_view name, std::string_view value) {
    // A value that yields no number is skipped; of duplicate keys the last wins.
    if (const std::optional<double> number = parseLeadingReal(value))
        _volumes.insert_or_assign(std::string(name), *number);
}
