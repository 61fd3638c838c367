#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Named texts, kept in one file in the order in which they were first set. A name has at most 30
// characters. docs/save-format.md describes the file.
class SaveData {
public:
    static std::string Path();

    // A file that is missing or damaged is logged, and leaves the store with the records before the damage.
    void load();

    // Replaces the file in one step. Throws std::system_error when that fails, leaving the old file whole.
    void save() const;

    // Copies the file as it was loaded to a name that no save will overwrite. Only the first call does so.
    // Should the copy fail, each save tries it again first, and fails too for as long as it does.
    void keepDamagedFile();

    // Empty for a name that is not stored.
    const std::string& get(std::string_view field) const;
    void set(std::string_view field, std::string data);
    bool isEmpty() const { return _dictionary.empty(); }

private:
    // Where a spare copy of the loaded file stands.
    enum class Spare { none, possible, owed };

    void setFileAside() const;
    bool parse(std::string_view file);
    bool parseRecord(std::string_view record, std::string_view values);

    std::vector<std::pair<std::string, std::string>> _dictionary;
    std::optional<std::string> _loadedFile;
    mutable Spare _spare = Spare::none;
};
