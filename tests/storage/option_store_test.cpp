// Every declared option reads its default from a missing file, reads a bad
// or out-of-range value as its kind says, and goes through the file and back
// with the value texts options.ini has always held.
#include "storage/option_store.h"
#include "storage/option_table.h"
#include "storage/profile_file.h"
#include "storage/write_error.h"

#include "tests/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelm {
namespace {

// What options.ini has held so far: a changed key, default or value text
// here is a file older games cannot read the same.
struct KnownOption {
    Option option;
    const char* key;
    OptionValue fallback;
    OptionValue sample;      // a value other than the default
    const char* sampleText;  // how the file holds it
};
const KnownOption kKnown[] = {
    {Option::Sound, "sound", int32_t{1}, int32_t{0}, "0"},
    {Option::EffectsVolume, "effectsvolume", int32_t{128}, int32_t{40}, "40"},
    {Option::Music, "music", int32_t{1}, int32_t{0}, "0"},
    {Option::MusicVolume, "musicvolume", int32_t{128}, int32_t{0}, "0"},
    {Option::PauseOnFocusLoss, "pauseonfocusloss", int32_t{0}, int32_t{1}, "1"},
    {Option::BallLook, "balls", int32_t{0}, int32_t{2}, "2"},
    {Option::Skin, "skin", int32_t{0}, int32_t{1}, "1"},
    {Option::Language, "language", std::string(), std::string("uk"), "uk"},
    {Option::StartLevel, "startlevel", int32_t{1}, int32_t{5}, "5"},
    {Option::LandingGuide, "landingguide", int32_t{0}, int32_t{1}, "1"},
    {Option::Zoom, "zoom", int32_t{0}, int32_t{2}, "200"},  // the percent: item 2 of 100, 150, 200, 300
};

std::string File(const OptionRow& row, const std::string& value) {
    return "[" + std::string(row.section) + "]\r\n" + std::string(row.key) + "=" + value + "\r\n";
}

OptionValue Loaded(const std::string& path, Option option) {
    OptionStore store(path);
    store.Load();
    return store.Value(option);
}

TEST(OptionTable, HoldsTheKeysDefaultsAndValueTextsOfOptionsIni) {
    for (const KnownOption& known : kKnown) {
        SCOPED_TRACE(known.key);
        const OptionRow& row = RowOf(known.option);
        EXPECT_EQ(row.section, "options");
        EXPECT_EQ(row.key, known.key);
        test::TempFolder folder;
        const std::string path = folder.File("options.ini");
        EXPECT_EQ(Loaded(path, known.option), known.fallback);
        EXPECT_FALSE(folder.Get("options.ini").has_value()) << "reading creates nothing";
        OptionStore store(path);
        store.Set(known.option, known.sample);
        EXPECT_EQ(folder.Get("options.ini"), File(row, known.sampleText));
    }
}

// Each option's bad texts, made from what its row declares.
struct BadText {
    std::string text;
    OptionValue read;
};
std::vector<BadText> BadTexts(const OptionRow& row) {
    const OptionValue fallback =
        row.kind == OptionKind::Text ? OptionValue(std::string(row.textFallback)) : OptionValue(row.fallback);
    switch (row.kind) {
        case OptionKind::Switch:
            return {{"off", fallback}, {"", fallback}, {"2", int32_t{1}}, {"-1", int32_t{1}}, {" 0 ", int32_t{0}}};
        case OptionKind::Number:
            return {{"loud", fallback},
                    {"", fallback},
                    {std::to_string(row.low - 1), row.low},
                    {std::to_string(row.high + 1), row.high},
                    {"99999999999", fallback},  // past 32 bits: no number
                    {"$10", std::clamp(int32_t{16}, row.low, row.high)}};
        case OptionKind::Choice:
            if (!row.words.empty()) return {{"fr", fallback}, {"EN", fallback}, {"1", fallback}};
            return {{std::to_string(row.high + 1), fallback}, {std::to_string(row.low - 1), fallback}, {"x", fallback}};
        case OptionKind::Text: return {{"any words", std::string("any words")}};
    }
    return {};
}

TEST(OptionTable, EveryOptionReadsABadValueAsItsKindSays) {
    for (const OptionRow& row : kOptionTable) {
        for (const BadText& bad : BadTexts(row)) {
            SCOPED_TRACE(std::string(row.key) + "=" + bad.text);
            test::TempFolder folder;
            folder.Put("options.ini", File(row, bad.text));
            EXPECT_EQ(Loaded(folder.File("options.ini"), row.option), bad.read);
            EXPECT_EQ(folder.Get("options.ini"), File(row, bad.text)) << "a read rewrites nothing";
        }
    }
}

// Every value an option can hold, stored and read back by the next start.
std::vector<OptionValue> Values(const OptionRow& row) {
    switch (row.kind) {
        case OptionKind::Switch: return {int32_t{0}, int32_t{1}};
        case OptionKind::Number: return {row.low, row.high, row.low + (row.high - row.low) / 3};
        case OptionKind::Choice: {
            std::vector<OptionValue> items;
            for (int32_t item = row.low; item <= row.high; ++item) items.emplace_back(item);
            return items;
        }
        case OptionKind::Text: return {std::string("a b"), std::string()};
    }
    return {};
}

TEST(OptionTable, EveryValueOfEveryOptionRoundTripsThroughTheFile) {
    test::TempFolder folder;
    const std::string path = folder.File("options.ini");
    for (const OptionRow& row : kOptionTable) {
        for (const OptionValue& value : Values(row)) {
            SCOPED_TRACE(std::string(row.key) + " " + std::to_string(value.index()));
            OptionStore store(path);
            store.Load();
            store.Set(row.option, value);
            EXPECT_EQ(store.Value(row.option), value);
            EXPECT_EQ(Loaded(path, row.option), value);
        }
    }
    // One line each, in the table's order of first writes.
    const std::string text = folder.Get("options.ini").value_or("");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(1 + kOptionTable.size())) << text;
}

TEST(OptionStore, ANumberIsBroughtIntoItsRangeAndAChoiceOutsideItsItemsIsDropped) {
    test::TempFolder folder;
    OptionStore store(folder.File("options.ini"));
    store.Set(Option::EffectsVolume, 500);
    EXPECT_EQ(store.Get<int>(Option::EffectsVolume), 128);
    store.Set(Option::MusicVolume, -3);
    EXPECT_EQ(store.Get<int>(Option::MusicVolume), 0);
    store.Set(Option::Skin, 1);
    store.Set(Option::Skin, 7);
    EXPECT_EQ(store.Get<int>(Option::Skin), 1);
    store.Set(Option::Language, std::string("en"));
    EXPECT_EQ(store.Get<std::string>(Option::Language), "en");
    EXPECT_EQ(folder.Get("options.ini"),
              "[options]\r\neffectsvolume=128\r\nmusicvolume=0\r\nskin=1\r\nlanguage=en\r\n");
}

TEST(OptionStore, AFailedWriteKeepsTheChangeAndListenersHearOfItBeforeTheWrite) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.File("options.ini"));  // no file can be written there
    OptionStore store(folder.File("options.ini"));
    std::vector<Option> heard;
    store.OnChange([&](Option option) { heard.push_back(option); });
    EXPECT_THROW(store.Set(Option::Sound, false), WriteError);
    EXPECT_FALSE(store.Get<bool>(Option::Sound));
    EXPECT_EQ(heard, std::vector<Option>{Option::Sound});
    // A choice that is none of its items changes nothing and writes nothing.
    EXPECT_NO_THROW(store.Set(Option::BallLook, -1));
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace pelm
