/*
 * Picks an embedded text by a substring of the url, then hands the subclass each key and value
 * that the pattern finds in it.
 */
#include "util/settings/SettingsLoader.h"

#include "display/Lib.h"
#include "util/Resources.h"

#include <regex>

void SettingsLoader::reload() {
    if (_url.find("sounds.cfg") != std::string::npos)
        parse(Resources::sounds);
    else if (_url.find("values.cfg") != std::string::npos)
        parse(Resources::values);
    else
        Lib::trace("Error: Loading unknown config file");
}

void SettingsLoader::parse(std::string_view data) {
    // The lazy second group leaves trailing blanks and a comment out of the value.
    static const std::regex SETTING(R"(^(\w+)\s+(.*?)\s*(#.*)?$)",
                                    std::regex::ECMAScript | std::regex::multiline);

    const std::cregex_iterator end;
    for (std::cregex_iterator line(data.data(), data.data() + data.size(), SETTING); line != end; ++line)
        setValue(line->str(1), line->str(2));
}
