#pragma once

#include "platform/Files.h"

#include <map>
#include <system_error>

// Files in memory. While a failure is set, operations of its kind throw it and change nothing.
class TestFiles : public Files {
public:
    std::string dataFolder() const override { return "/data"; }
    std::optional<std::string> read(const std::string& path) override;
    void replace(const std::string& path, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override;

    // By path.
    std::map<std::string, std::string> contents;
    int completedWrites = 0;

    std::optional<std::errc> readFailure;
    std::optional<std::errc> writeFailure;
    std::optional<std::errc> renameFailure;
};
