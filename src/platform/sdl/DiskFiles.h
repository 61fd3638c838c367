#pragma once

#include "platform/Files.h"

// Files on the disk. A file is replaced by writing a draft beside it, syncing that and renaming it. Its
// folder is made when it is first needed.
class DiskFiles : public Files {
public:
    // tovimarnet in $XDG_DATA_HOME, or else in ~/.local/share.
    std::string dataFolder() const override;

    std::optional<std::string> read(const std::string& path) override;
    void replace(const std::string& path, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override;
};
