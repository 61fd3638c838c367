/*
 * Keeps named texts in a file made of a header line with the record count, one index line of fixed
 * width per record, and then the values end to end. Loading fills _dictionary up to the first bad
 * record, and damage leads to keepDamagedFile, so that the next save does not wipe out what could
 * not be read. _spare tracks this: possible once there is a file to keep, owed while its copy is
 * due, and none afterwards.
 */
#include "util/SaveData.h"

#include "display/Lib.h"
#include "platform/Files.h"
#include "platform/Platform.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr char Padding = ' ';
constexpr std::size_t NAME_W = 30;
constexpr std::size_t NUMBER_W = 9;
// The line break counts too: 30 + 2 * 9 + 1 = 49.
constexpr std::size_t FIELD_W = NAME_W + 2 * NUMBER_W + 1;

// The game stores fifteen. With no limit, records that overlap could blow a small file up without bound.
constexpr int MAX_RECORDS = 256;

// Pads but never cuts. A longer text would push all later lines out of step, so names must fit
// NAME_W and numbers NUMBER_W.
std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), Padding);
    return text;
}

template <class Offset>
std::string indexLine(const std::string& name, const Offset& offset, std::size_t length) {
    return padded(name, NAME_W) + padded(concat(offset), NUMBER_W) + padded(concat(length), NUMBER_W) + '\n';
}

std::string damagedPath() {
    return SaveData::Path() + ".damaged";
}

} // namespace

std::string SaveData::Path() {
    return platform().files().dataFolder() + "/tovimarnet.dat";
}

void SaveData::load() {
    try {
        _loadedFile = platform().files().read(Path());
        if (!_loadedFile) {
            Lib::trace("SaveData load failed, file does not exist");
            return;
        }
        // Set even if parsing then succeeds, so a caller who later finds the contents unusable can
        // still have the file kept.
        _spare = Spare::possible;
        if (parse(*_loadedFile))
            return;
    } catch (const std::system_error& error) {
        Lib::trace("SaveData load failed, ", error.what());
        _spare = Spare::possible;
    }
    keepDamagedFile();
}

void SaveData::save() const {
    // Comes before the write and lets a failure escape, so the damaged file is not replaced until
    // its copy exists.
    if (_spare == Spare::owed)
        setFileAside();

    // The header is an index line with a blank name and offset. Records "xy" and "123" give a
    // count of 2, the offsets 0 and 2, the lengths 2 and 3, and the values "xy123".
    std::string file = indexLine("", "", _dictionary.size());
    std::size_t offset = 0;
    for (const auto& [name, value] : _dictionary) {
        file += indexLine(name, offset, value.size());
        offset += value.size();
    }
    for (const auto& [name, value] : _dictionary)
        file += value;
    platform().files().replace(Path(), file);
}

void SaveData::keepDamagedFile() {
    if (_spare != Spare::possible)
        return;
    // Set before the attempt: a failure leaves it owed for save to retry, and setFileAside clears
    // it on success.
    _spare = Spare::owed;
    try {
        setFileAside();
    } catch (const std::system_error& error) {
        Lib::trace("Failed to keep the damaged save: ", error.what());
    }
}

// The reference to a stored text points into _dictionary, so a later set may invalidate it.
const std::string& SaveData::get(std::string_view field) const {
    static const std::string ABSENT;
    for (const auto& [name, value] : _dictionary)
        if (name == field)
            return value;
    return ABSENT;
}

void SaveData::set(std::string_view field, std::string data) {
    for (auto& [name, value] : _dictionary) {
        if (name == field) {
            value = std::move(data);
            return;
        }
    }
    _dictionary.emplace_back(field, std::move(data));
}

// A file that could not be read cannot be copied either, so that one is moved.
void SaveData::setFileAside() const {
    if (_loadedFile)
        platform().files().replace(damagedPath(), *_loadedFile);
    else
        platform().files().rename(Path(), damagedPath());
    _spare = Spare::none;
    Lib::trace("Kept the damaged save as ", damagedPath());
}

bool SaveData::parse(std::string_view file) {
    if (file.size() < FIELD_W) {
        Lib::trace("SaveData load failed, save file shorter than FIELD_W (", FIELD_W, ")");
        return false;
    }

    const int count = parseInt(file.substr(0, FIELD_W)).value_or(-1);
    // The count is clamped before the multiplication, so that a negative or huge one cannot wrap
    // round; the raw count is then checked below. Two records put the values at 49 * 3 = 147.
    const std::size_t valuesStart = FIELD_W * static_cast<std::size_t>(std::clamp(count, 0, MAX_RECORDS) + 1);
    if (count < 0 || count > MAX_RECORDS || valuesStart > file.size()) {
        Lib::trace("SaveData load failed, file has bogus contents");
        return false;
    }

    Lib::trace("Loaded ", count, " data fields");
    for (std::size_t start = FIELD_W; start < valuesStart; start += FIELD_W) {
        if (!parseRecord(file.substr(start, FIELD_W), file.substr(valuesStart))) {
            Lib::trace("SaveData load failed, record ", start / FIELD_W, " is damaged");
            return false;
        }
    }
    Lib::trace("SaveData loaded successfully");
    return true;
}

bool SaveData::parseRecord(std::string_view record, std::string_view values) {
    std::string_view name = record.substr(0, NAME_W);
    // For a name of nothing but blanks the search gives npos, and adding 1 wraps to 0, which
    // leaves an empty name.
    name = name.substr(0, name.find_last_not_of(Padding) + 1);
    // Names that were there before the load count as duplicates too, so load needs an empty store:
    // loading the same records twice would pass for damage.
    if (std::ranges::any_of(_dictionary, [name](const auto& entry) { return entry.first == name; }))
        return false;

    const int offset = parseInt(record.substr(NAME_W, NUMBER_W)).value_or(-1);
    const int length = parseInt(record.substr(NAME_W + NUMBER_W, NUMBER_W)).value_or(-1);
    // Nine digits each keep the sum below two thousand million, which fits an int.
    if (offset < 0 || length < 0 || std::cmp_greater(offset + length, values.size()))
        return false;

    _dictionary.emplace_back(
        name, values.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)));
    return true;
}
