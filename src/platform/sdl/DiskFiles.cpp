/*
 * Reads whole files and replaces them through POSIX calls. A failed call becomes a
 * std::system_error that names the path, except for the lock and the sync of a folder, which may
 * fail quietly. A replacement locks the folder, writes and syncs a draft, renames it over the old
 * file and then syncs the folder. That order matters: a crash on the way leaves the old bytes or
 * the new ones under the real name, not a mixture.
 */
#include "platform/sdl/DiskFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr mode_t READ_AND_WRITE = 0666;

// Makes a system call, again if a signal interrupts it, and throws if it fails.
auto checked(const std::string& path, auto call) {
    while (true) {
        // Zero is a success too: read() returns it at the end of a file, and rename() when it has
        // worked.
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), path);
    }
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : _path(path),
          _descriptor(checked(path, [&] { return open(path.c_str(), flags | O_CLOEXEC, READ_AND_WRITE); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string readAll() const {
        std::string bytes;
        std::array<char, 16384> block;
        // A short read is no error. Its bytes are appended and the loop goes on until a read
        // brings none.
        while (const auto count =
                   checked(_path, [&] { return read(_descriptor, block.data(), block.size()); }))
            bytes.append(block.data(), count);
        return bytes;
    }

    void writeDurably(std::string_view bytes) const {
        // write() may take less than it was offered. If it takes 4 of 10 bytes, the next round
        // offers the other 6.
        while (!bytes.empty())
            bytes.remove_prefix(
                checked(_path, [&] { return write(_descriptor, bytes.data(), bytes.size()); }));
        checked(_path, [&] { return fsync(_descriptor); });
    }

    // Not every file system can do these two to a folder, and a save must not fail for that.
    void tryToLock() const { flock(_descriptor, LOCK_EX); }
    void tryToSync() const { fsync(_descriptor); }

private:
    std::string _path;
    int _descriptor;
};

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string DiskFiles::dataFolder() const {
    // An unset variable gives an empty path, which is not absolute, so it leads to the home folder
    // just as a relative one does.
    const fs::path chosen = environmentPath("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : environmentPath("HOME") / ".local/share") / "tovimarnet";
}

std::optional<std::string> DiskFiles::read(const std::string& path) {
    if (!fs::exists(path))
        return std::nullopt;
    return OpenFile(path, O_RDONLY).readAll();
}

void DiskFiles::replace(const std::string& path, std::string_view bytes) {
    // Made absolute first, because a bare file name has an empty parent, which could be neither
    // created nor opened.
    const fs::path folderPath = fs::absolute(path).parent_path();
    fs::create_directories(folderPath);

    // Two running games take turns, or they would write into the same draft.
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    // The lock lasts until `folder` is closed at the end of this method, so it covers the draft,
    // the rename and the last sync.
    folder.tryToLock();

    const std::string draft = path + ".tmp";
    try {
        // The temporary closes the draft at the end of this statement, before the rename.
        OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC).writeDurably(bytes);
        rename(draft, path);
    } catch (const std::system_error&) {
        // The exception already holds its error code, so whatever unlink() does to errno is of no
        // matter.
        unlink(draft.c_str());
        throw;
    }
    // The rename is a change to the folder, and syncing the draft did not cover that.
    folder.tryToSync();
}

void DiskFiles::rename(const std::string& from, const std::string& to) {
    // An existing file at `to` is replaced in one step. An error names `from`.
    checked(from, [&] { return std::rename(from.c_str(), to.c_str()); });
}
