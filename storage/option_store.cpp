/*
 * Keeps the options in memory, one value per row of kOptionTable, and carries them to and from
 * options.ini. An option's position in the table is also its position in values_, so lookups go
 * through IndexOf. Load and Reload take values through ReadOption, which falls back on bad input.
 * Set passes its value through Normalised, then updates memory, listeners and file in that order.
 * Load, Reload and Set each build their own ProfileFile, so no file text is kept between calls.
 */
#include "storage/option_store.h"

#include <algorithm>
#include <utility>

#include "storage/profile_file.h"

namespace pelm {
namespace {

// No match gives the table's size, which at() in the callers turns into std::out_of_range.
size_t IndexOf(Option option) {
    for (size_t i = 0; i < kOptionTable.size(); ++i)
        if (kOptionTable[i].option == option) return i;
    return kOptionTable.size();
}

OptionValue Default(const OptionRow& row) {
    if (row.kind == OptionKind::Text) return std::string(row.textFallback);
    return row.fallback;
}

bool IsItem(const OptionRow& row, int32_t item) { return item >= row.low && item <= row.high; }

}  // namespace

OptionValue ReadOption(const ProfileFile& file, const OptionRow& row) {
    switch (row.kind) {
        case OptionKind::Switch: return int32_t{file.ReadBool(row.section, row.key, row.fallback != 0) ? 1 : 0};
        case OptionKind::Number:
            // Out of range is clamped, not defaulted: startlevel=15 reads as 10, while
            // startlevel=abc reads as the fallback, 1.
            return std::clamp(file.ReadInteger(row.section, row.key, row.fallback), row.low, row.high);
        case OptionKind::Choice:
            if (!row.words.empty()) {
                const std::string word =
                    file.ReadString(row.section, row.key, row.words[static_cast<size_t>(row.fallback)]);
                // The match is exact and its position becomes the item: zoom=200 gives 2, while
                // zoom=125 matches no word and gives the fallback, 0.
                const auto found = std::find(row.words.begin(), row.words.end(), word);
                return found == row.words.end() ? row.fallback : static_cast<int32_t>(found - row.words.begin());
            } else {
                const int32_t item = file.ReadInteger(row.section, row.key, row.fallback);
                return IsItem(row, item) ? item : row.fallback;
            }
        case OptionKind::Text: return file.ReadString(row.section, row.key, row.textFallback);
    }
    return Default(row);
}

std::optional<OptionValue> Normalised(const OptionRow& row, const OptionValue& value) {
    if (row.kind == OptionKind::Text) {
        if (!std::holds_alternative<std::string>(value)) return std::nullopt;
        return value;
    }
    if (!std::holds_alternative<int32_t>(value)) return std::nullopt;
    const int32_t number = std::get<int32_t>(value);
    switch (row.kind) {
        case OptionKind::Switch: return int32_t{number != 0 ? 1 : 0};
        case OptionKind::Number: return std::clamp(number, row.low, row.high);
        case OptionKind::Choice:
            // Unlike a read, a bad item gives nothing instead of the default, so Set leaves the
            // current choice alone.
            if (!IsItem(row, number)) return std::nullopt;
            return number;
        case OptionKind::Text: break;
    }
    return std::nullopt;
}

// Expects a value that Normalised has passed: std::get throws on the wrong alternative, and a
// choice's number indexes words unchecked.
void WriteOption(ProfileFile& file, const OptionRow& row, const OptionValue& value) {
    if (row.kind == OptionKind::Text) {
        file.WriteString(row.section, row.key, std::get<std::string>(value));
        return;
    }
    const int32_t number = std::get<int32_t>(value);
    if (row.kind == OptionKind::Switch)
        file.WriteBool(row.section, row.key, number != 0);
    else if (row.kind == OptionKind::Choice && !row.words.empty())
        file.WriteString(row.section, row.key, row.words[static_cast<size_t>(number)]);
    else
        file.WriteInteger(row.section, row.key, number);
}

OptionStore::OptionStore(std::string optionsPath) : path_(std::move(optionsPath)) {
    for (const OptionRow& row : kOptionTable) values_.push_back(Default(row));
}

void OptionStore::Load() {
    // Filled apart and moved in at the end, so a throw midway cannot leave values_ short; the
    // catch clears the partial list first to keep one entry per row.
    std::vector<OptionValue> read;
    try {
        const ProfileFile file(path_);
        for (const OptionRow& row : kOptionTable) read.push_back(ReadOption(file, row));
    } catch (...) {
        read.clear();
        for (const OptionRow& row : kOptionTable) read.push_back(Default(row));
    }
    values_ = std::move(read);
}

void OptionStore::Reload(Option option) {
    const size_t i = IndexOf(option);
    try {
        // Listeners are not called for a value that changes here.
        values_.at(i) = ReadOption(ProfileFile(path_), kOptionTable.at(i));
    } catch (...) {
        values_.at(i) = Default(kOptionTable.at(i));
    }
}

const OptionValue& OptionStore::Value(Option option) const { return values_.at(IndexOf(option)); }

template <>
bool OptionStore::Get<bool>(Option option) const {
    return std::get<int32_t>(Value(option)) != 0;
}

template <>
int OptionStore::Get<int>(Option option) const {
    return std::get<int32_t>(Value(option));
}

template <>
std::string OptionStore::Get<std::string>(Option option) const {
    // Zoom item 1 comes back as "150"; a switch or a number holds no string, so std::get throws.
    const OptionRow& row = RowOf(option);
    if (row.kind == OptionKind::Choice && !row.words.empty())
        return std::string(row.words[static_cast<size_t>(std::get<int32_t>(Value(option)))]);
    return std::get<std::string>(Value(option));
}

void OptionStore::Set(Option option, const OptionValue& value) {
    const size_t i = IndexOf(option);
    const OptionRow& row = kOptionTable.at(i);
    std::optional<OptionValue> held = Normalised(row, value);
    if (!held) return;
    values_.at(i) = *held;
    // values_ already holds the new value, so a listener that reads the option back sees it.
    for (const auto& listener : listeners_) listener(option);
    ProfileFile file(path_);
    // Taken from values_, not from held: if a listener has set this option again, the later value
    // is stored.
    WriteOption(file, row, values_.at(i));
}

}  // namespace pelm
