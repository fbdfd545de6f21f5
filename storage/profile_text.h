// The text of an INI file held in memory, as Windows-1251 bytes: looked up
// and changed through an index of its lines taken once. No file, no
// conversion: ProfileFile does the disk and the UTF-8.
//
//   [section]          a line that begins with '[' (after blanks) opens a section
//   key=value          the value is everything after the first '=', up to the
//                      line end (LF, or CR LF); blanks around the key are dropped
//   ;note              a comment line holds no key
//
// Names match without regard to case (cp1251::EqualFolded). A key is looked
// for in every section of its name; the first key line in the text wins.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pelm {

// Where a section and a key stand in the text.
struct KeyLocation {
    bool sectionFound = false;
    bool keyFound = false;
    size_t valueBegin = 0, valueEnd = 0;  // the value's bytes, if the key was found
    size_t insertAt = 0;                  // a new key line goes here, if the section was found:
                                          // after the last key line of the first section of the name
    bool insertNeedsBreak = false;        // the line before insertAt has no line feed
};

// One walk over the text, line by line: what ProfileText::Value finds
// through its index.
KeyLocation Locate(std::string_view bytes, std::string_view section, std::string_view key);

// The change ProfileText::Set makes, done by one walk over the text (Locate).
// Set falls back to it for names that would not read back as one line.
void SetInBytes(std::string& bytes, std::string_view section, std::string_view key, std::string_view value);

class ProfileText {
public:
    ProfileText();
    explicit ProfileText(std::string bytes);
    ~ProfileText();
    ProfileText(const ProfileText& other);
    ProfileText& operator=(const ProfileText& other);
    ProfileText(ProfileText&&) noexcept;
    ProfileText& operator=(ProfileText&&) noexcept;

    // The whole text as it stands after the changes made so far.
    const std::string& Bytes() const;

    // The value's bytes, whole; nullopt when the section or the key is
    // missing. The first call (or Set) indexes the text's lines; later ones
    // look up. The view holds until the next Set. An object is used by one
    // thread at a time.
    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;

    // A present key gets the value in its own line; a missing key becomes the
    // last key line of the first section of its name; a missing section is
    // appended at the end. New lines end with CR LF; every other line keeps
    // its bytes, and a value that ends with CR still reads back with it.
    void Set(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Index;
    Index& Indexed() const;
    void SetByWalk(std::string_view section, std::string_view key, std::string_view value);

    // Without an index: the text. With one, the index holds the text; after
    // changes, bytes_ holds it joined when joined_ says so.
    mutable std::string bytes_;
    mutable bool joined_ = false;
    mutable std::unique_ptr<Index> index_;  // built at the first Value or Set
};

}  // namespace pelm
