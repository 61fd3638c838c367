#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A new, empty folder that is removed, with all that it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(_path.data()))
            throw std::system_error(errno, std::generic_category(), _path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "tovimarnet-XXXXXX";
};
