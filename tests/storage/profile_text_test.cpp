// The indexed text answers reads and makes changes line by line; the walk
// over the whole text is the plain form of the same rules. Any change must
// leave the same bytes as the walk and read as a fresh reading of them would.
#include "storage/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelm {
namespace {

std::optional<std::string> Read(const ProfileText& text, std::string_view section, std::string_view key) {
    const auto value = text.Value(section, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

TEST(ProfileTextIndex, ChangesMatchTheWalkAndAFreshReading) {
    const std::string starts[] = {
        "",
        "[s]\r\nk=1\r\n[t]\r\nk=2\r\n",
        "[S]\nk=1\n[t]\n[s]\nj=3",
        "x=0\r\n[s]\r\n;k=9\r\n k =1\r",
        "[s\r\n\r\n[t] junk\r\nk",
    };
    // Names that make a clean line, and names that would not read back as
    // the line they are written as (blanks, '=', '[', ';', ']', line feeds).
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } changes[] = {
        {"s", "k", "v"},  {"S", "K", "v\r"}, {"s", "new", ""},   {"u", "k", "w\r"}, {"t", "", "e"},
        {"s", " k", "b"}, {"s", "a=b", "c"}, {"s", "[x", "d"},   {"s", ";c", "f"},  {"v]w", "k", "g"},
        {" s", "k", "h"}, {"s", "k", "a\nb"}, {"s\n[t]", "k", "i"}, {"", "k", "j"},
    };
    const std::pair<const char*, const char*> probes[] = {
        {"s", "k"}, {"t", "k"}, {"s", "j"}, {"s", "new"}, {"u", "k"}, {"t", ""}, {"s", "a"},
        {"s", "[x"}, {"v]w", "k"}, {"v", "k"}, {"", "k"}, {"s", ";c"}, {"s", "x"},
    };
    for (const std::string& start : starts) {
        ProfileText text(start);
        std::string walked = start;
        for (const auto& c : changes) {
            text.Set(c.section, c.key, c.value);
            SetInBytes(walked, c.section, c.key, c.value);
            const std::string where = ::testing::PrintToString(start) + " after " +
                                      ::testing::PrintToString(std::string(c.section) + "/" + c.key);
            ASSERT_EQ(text.Bytes(), walked) << where;
            const ProfileText fresh(walked);
            for (const auto& [section, key] : probes)
                EXPECT_EQ(Read(text, section, key), Read(fresh, section, key)) << where << ", read " << section << "/" << key;
        }
    }
}

TEST(ProfileTextIndex, TheIndexFindsWhatTheWalkFinds) {
    const std::string text =
        "k=top\r\n[a]\r\n x\t=1\r\n;y=2\r\ny\r\n[B]\r\nz==3\r\n[A]\r\nx=4\r\ny=5\r\n[\xC8\xEC\xE5\xED\xE0]\r\n\xCA=6";
    const ProfileText indexed(text);
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"a", "x", "1"},          // the first line of the key, in any section of the name
        {"a", "y", "5"},          // ";y" is a comment and "y" has no '='
        {"b", "z", "=3"},         // everything after the first '='
        {"a", "k", std::nullopt}, // a key above every section belongs to none
        {"\xE8\xEC\xE5\xED\xE0", "\xEA", "6"},  // Cyrillic names fold too
        {"c", "x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(indexed, c.section, c.key), c.expected) << c.section << "/" << c.key;
        const KeyLocation where = Locate(text, c.section, c.key);
        ASSERT_EQ(where.keyFound, c.expected.has_value()) << c.section << "/" << c.key;
        if (where.keyFound) {
            EXPECT_EQ(text.substr(where.valueBegin, where.valueEnd - where.valueBegin), *c.expected);
        }
    }
}

}  // namespace
}  // namespace pelm
