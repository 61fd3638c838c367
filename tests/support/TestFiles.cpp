/*
 * Keeps files as a map from path to bytes. Each operation checks its failure before it touches the
 * map, so a failed one leaves the contents alone.
 */
#include "support/TestFiles.h"

namespace {

void failWith(std::optional<std::errc> failure, const std::string& path) {
    if (failure)
        throw std::system_error(std::make_error_code(*failure), path);
}

} // namespace

std::optional<std::string> TestFiles::read(const std::string& path) {
    failWith(readFailure, path);
    const auto file = contents.find(path);
    return file == contents.end() ? std::nullopt : std::optional(file->second);
}

void TestFiles::replace(const std::string& path, std::string_view bytes) {
    failWith(writeFailure, path);
    contents[path] = bytes;
    ++completedWrites;
}

void TestFiles::rename(const std::string& from, const std::string& to) {
    // A missing source fails even when no failure is set, so the node extracted below is never
    // empty.
    failWith(contents.contains(from) ? renameFailure : std::errc::no_such_file_or_directory, from);
    auto file = contents.extract(from);
    contents[to] = std::move(file.mapped());
}
