/*
 * Writes named values into the fields of Settings. The lookup yields a pointer to a typed field,
 * and visiting it picks the store overload for that type, which parses the text and tells whether
 * it fitted. A refused value leaves its field as it was.
 */
#include "util/settings/Config.h"

#include "display/Lib.h"
#include "util/settings/Settings.h"

#include <cmath>
#include <concepts>
#include <utility>

namespace {

bool store(bool& setting, std::string_view value) {
    if (value != "true" && value != "false")
        return false;
    setting = value == "true";
    return true;
}

bool store(double& setting, std::string_view value) {
    const std::optional<double> number = parseLeadingReal(value);
    if (!number || !std::isfinite(*number))
        return false;
    setting = *number;
    return true;
}

// A bool is integral as well, but its own overload wins because it is no template.
template <std::integral Integer>
bool store(Integer& setting, std::string_view value) {
    const std::optional<int> whole = parseLeadingInt(value);
    // Reading the text as a real number too refuses "2.5" instead of cutting it to 2.
    if (!whole || parseLeadingReal(value) != *whole || !std::in_range<Integer>(*whole))
        return false;
    setting = static_cast<Integer>(*whole);
    return true;
}

bool store(std::string& setting, std::string_view value) {
    setting = value;
    return true;
}

} // namespace

Config::Config() : SettingsLoader("assets/values.cfg") {
    // Called here because a virtual call made in the base constructor would not reach this class's
    // setValue.
    reload();
}

void Config::setValue(std::string_view name, std::string_view value) {
    const std::optional<Settings::Field> field = Settings::findField(name);
    if (!field)
        Lib::trace("WARNING: failed to set ", name, ", not available on target class");
    else if (!std::visit([value](auto* setting) { return store(*setting, value); }, *field))
        Lib::trace("WARNING: failed to set ", name, ", \"", value, "\" is the wrong kind of value");
}
