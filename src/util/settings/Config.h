#pragma once

#include "util/settings/SettingsLoader.h"

// Applies the values text to Settings, when it is made and at every reload. A key that names no setting, or
// a value of the wrong kind, is logged and skipped.
class Config final : public SettingsLoader {
public:
    Config();

private:
    void setValue(std::string_view name, std::string_view value) override;
};
