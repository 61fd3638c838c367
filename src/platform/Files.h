#pragma once

#include <optional>
#include <string>
#include <string_view>

// The player's own files. Whatever fails throws std::system_error, which names the reason.
class Files {
public:
    virtual ~Files() = default;

    // Without a slash at its end.
    virtual std::string dataFolder() const = 0;

    // Nothing when the file does not exist.
    virtual std::optional<std::string> read(const std::string& path) = 0;

    // All or nothing: whatever happens meanwhile, the file holds either its old bytes or the new ones.
    virtual void replace(const std::string& path, std::string_view bytes) = 0;

    virtual void rename(const std::string& from, const std::string& to) = 0;
};
