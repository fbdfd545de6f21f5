// Windows-1251 <-> UTF-8 for the profile files, through iconv.
#pragma once

#include <string>
#include <string_view>

namespace pelm::cp1251 {

// Every byte has a character: 0x98, which the table leaves empty, becomes
// U+0098, so that reading and writing back keeps the byte.
std::string ToUtf8(std::string_view bytes);

// Characters that the table cannot hold, and bytes that are no valid UTF-8,
// become '?'; U+0098 becomes the byte 0x98.
std::string FromUtf8(std::string_view text);

// A profile file's bytes as Windows-1251 text. A file that starts with the
// UTF-8 byte-order mark was saved as UTF-8 (by a text editor): the mark goes
// and the rest is converted as FromUtf8 does. Any other file is taken as
// Windows-1251 already and comes back unchanged.
std::string FromFileBytes(std::string bytes);

// Both texts (Windows-1251 bytes) equal once every upper-case letter of the
// table (ASCII and Cyrillic) is folded to its lower-case letter.
bool EqualFolded(std::string_view a, std::string_view b);

}  // namespace pelm::cp1251
