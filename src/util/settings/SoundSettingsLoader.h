#pragma once

#include "util/settings/SettingsLoader.h"

#include <functional>
#include <map>
#include <string>

// The numbers of the sounds text: volumes, and how many variants an effect has.
class SoundSettingsLoader final : public SettingsLoader {
public:
    SoundSettingsLoader();

    void reload() override;

    // 1 for a key that the text does not have.
    double getValue(std::string_view key) const;

private:
    void setValue(std::string_view name, std::string_view value) override;

    std::map<std::string, double, std::less<>> _volumes;
};
