// The text rules below the file: which line a read finds, and where a change
// puts its bytes, also for names that would not read back as the line they
// are written as (the file writer passes any name through).
#include "storage/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace pelm {
namespace {

std::optional<std::string> Read(std::string_view text, std::string_view section, std::string_view key) {
    const auto value = FindValue(text, section, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

TEST(ProfileText, AReadFindsTheFirstKeyLineInAnySectionOfTheName) {
    const std::string text =
        "k=top\r\n[a]\r\n x\t=1\r\n;y=2\r\ny\r\n[B]\r\nz==3\r\n[A]\r\nx=4\r\ny=5\r\n[\xC8\xEC\xE5\xED\xE0]\r\n\xCA=6";
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"a", "x", "1"},                        // the first line of the key, in any section of the name
        {"a", "y", "5"},                        // ";y" is a comment and "y" has no '='
        {"b", "z", "=3"},                       // everything after the first '='
        {"a", "k", std::nullopt},               // a key above every section belongs to none
        {"\xE8\xEC\xE5\xED\xE0", "\xEA", "6"},  // Cyrillic names fold too
        {"c", "x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(text, c.section, c.key), c.expected) << c.section << "/" << c.key;
}

// One change into a few kinds of text; the names are odd on purpose.
TEST(ProfileText, AChangeWritesTheNamesAsGivenInTheLineItsRulesPick) {
    const std::string plain = "[s]\r\nk=1\r\n[t]\r\nk=2\r\n";
    const std::string lfOnly = "[S]\nk=1\n[t]\n[s]\nj=3";
    const std::string odd = "x=0\r\n[s]\r\n;k=9\r\n k =1\r";
    const std::string broken = "[s\r\n\r\n[t] junk\r\nk";
    const struct {
        std::string start;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"", "S", "K", "v\r", "[S]\r\nK=v\r\r\n"},
        {plain, "s", "k", "v", "[s]\r\nk=v\r\n[t]\r\nk=2\r\n"},
        {plain, "t", "", "e", "[s]\r\nk=1\r\n[t]\r\nk=2\r\n=e\r\n"},
        // A key with blanks around it, or one with '=', '[' or ';' in front,
        // is a new line as written: it reads back as some other line.
        {plain, "s", " k", "b", "[s]\r\nk=1\r\n k=b\r\n[t]\r\nk=2\r\n"},
        {plain, "s", "a=b", "c", "[s]\r\nk=1\r\na=b=c\r\n[t]\r\nk=2\r\n"},
        {plain, "s", "[x", "d", "[s]\r\nk=1\r\n[x=d\r\n[t]\r\nk=2\r\n"},
        {plain, "s", ";c", "f", "[s]\r\nk=1\r\n;c=f\r\n[t]\r\nk=2\r\n"},
        // A section name that no header reads as goes to the end.
        {plain, "v]w", "k", "g", plain + "[v]w]\r\nk=g\r\n"},
        {plain, " s", "k", "h", plain + "[ s]\r\nk=h\r\n"},
        {plain, "s\n[t]", "k", "i", plain + "[s\n[t]]\r\nk=i\r\n"},
        {plain, "", "k", "j", plain + "[]\r\nk=j\r\n"},
        // The text keeps a line feed in a value (the file turns it into a blank).
        {plain, "s", "k", "a\nb", "[s]\r\nk=a\nb\r\n[t]\r\nk=2\r\n"},
        {lfOnly, "S", "K", "v\r", "[S]\nk=v\r\r\n[t]\n[s]\nj=3"},
        {lfOnly, "s", "new", "", "[S]\nk=1\nnew=\r\n[t]\n[s]\nj=3"},
        {lfOnly, "t", "", "e", "[S]\nk=1\n[t]\n=e\r\n[s]\nj=3"},
        {lfOnly, "u", "k", "w\r", lfOnly + "\r\n[u]\r\nk=w\r\r\n"},
        {odd, "S", "K", "v\r", "x=0\r\n[s]\r\n;k=9\r\n k =v\r\r"},
        {odd, "s", "new", "", odd + "\nnew=\r\n"},
        {odd, "s", "k", "a\nb", "x=0\r\n[s]\r\n;k=9\r\n k =a\nb\r"},
        {broken, "S", "K", "v\r", "[s\r\nK=v\r\r\n\r\n[t] junk\r\nk"},
        {broken, "t", "", "e", "[s\r\n\r\n[t] junk\r\n=e\r\nk"},
        {broken, "u", "k", "w\r", broken + "\r\n[u]\r\nk=w\r\r\n"},
    };
    for (const auto& c : cases) {
        std::string bytes = c.start;
        SetValue(bytes, c.section, c.key, c.value);
        EXPECT_EQ(bytes, c.after) << ::testing::PrintToString(c.start) << " set "
                                  << ::testing::PrintToString(std::string(c.section) + "/" + c.key);
    }
}

}  // namespace
}  // namespace pelm
