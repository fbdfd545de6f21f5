// The text of an INI file held in memory, as Windows-1251 bytes: finding a
// value and changing one, each by a walk over the lines. The files hold a
// few hundred lines at most, so a walk per call is quick enough. No file, no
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

#include <optional>
#include <string>
#include <string_view>

namespace pelm {

// The value's bytes, whole; nullopt when the section or the key is missing.
// The view points into `bytes`.
std::optional<std::string_view> FindValue(std::string_view bytes, std::string_view section, std::string_view key);

// A present key gets the value in its own line; a missing key becomes the
// last key line of the first section of its name; a missing section is
// appended at the end. New lines end with CR LF; every other line keeps its
// bytes, and a value that ends with CR still reads back with it. Names are
// written as given, even ones that will not read back as that line.
void SetValue(std::string& bytes, std::string_view section, std::string_view key, std::string_view value);

}  // namespace pelm
