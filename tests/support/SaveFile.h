#pragma once

#include "platform/Strings.h"
#include "util/Enumerations.h"
#include "util/SaveData.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The save file of the present platform, for tests to read and to tamper with while the game is not running.
struct SaveFile {
    static std::string get(std::string_view key) {
        SaveData data;
        data.load();
        return data.get(key);
    }

    static void set(std::string_view key, std::string value) {
        SaveData data;
        data.load();
        data.set(key, std::move(value));
        data.save();
    }

    static std::string missionRecord(const std::vector<MissionType>& done) {
        std::string fields;
        for (const MissionType mission : done)
            fields += concat(fields.empty() ? "\"" : ",\"", getTag(mission), "\":1");
        return "{\"missions\":{" + fields + "}}";
    }
};
