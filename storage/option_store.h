// The options as the game holds them: read from options.ini by the table
// (option_table.h), changed and stored one at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "storage/option_table.h"

namespace pelm {

class ProfileFile;

// A switch, a number or a choice's item as a number (a switch 1 on, 0 off),
// a text as its text.
using OptionValue = std::variant<int32_t, std::string>;

// What `file` holds for `row`, as the table says: the default when it is
// missing or no value of its kind, a number brought into its range, a choice
// that is none of its items read as the default. Never throws.
OptionValue ReadOption(const ProfileFile& file, const OptionRow& row);
// `value` as the row keeps it in the file: a switch "1" / "0", a number or a
// choice's item as a number, or its word. Throws WriteError.
void WriteOption(ProfileFile& file, const OptionRow& row, const OptionValue& value);
// `value` brought into what the row can hold (a number clamped, a switch 1
// or 0); nothing for a choice that is none of its items or a value of the
// wrong kind.
std::optional<OptionValue> Normalised(const OptionRow& row, const OptionValue& value);

class OptionStore {
public:
    // `optionsPath`: the full path of options.ini. Holds the defaults until Load().
    explicit OptionStore(std::string optionsPath);

    // Reads every option from the file. A failure never stops the game: every
    // option then holds its default.
    void Load();
    // Reads one option from the file again (an option that applies at the
    // next start shows what the file holds).
    void Reload(Option option);

    const OptionValue& Value(Option option) const;
    // bool for a switch, int for a number or a choice's item, std::string for
    // a text or a choice's word.
    template <class T>
    T Get(Option option) const;

    // Changes `option` (brought into its range; a choice that is none of its
    // items is dropped), tells every listener, then stores it. Throws
    // WriteError when the file cannot be written: the change holds all the same.
    void Set(Option option, const OptionValue& value);
    void Set(Option option, bool on) { Set(option, OptionValue(int32_t{on ? 1 : 0})); }
    void Set(Option option, int value) { Set(option, OptionValue(int32_t{value})); }
    void Set(Option option, const char* text) = delete;  // would be taken as a switch

    // Called with the option after every change, before it is stored.
    void OnChange(std::function<void(Option)> listener) { listeners_.push_back(std::move(listener)); }

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::vector<OptionValue> values_;  // in the order of kOptionTable
    std::vector<std::function<void(Option)>> listeners_;
};

template <>
bool OptionStore::Get<bool>(Option option) const;
template <>
int OptionStore::Get<int>(Option option) const;
template <>
std::string OptionStore::Get<std::string>(Option option) const;

}  // namespace pelm
