// The game's three INI files (scores.ini, options.ini, game.ini).
//
// On disk: Windows-1251 text with CR LF line ends (LF-only lines are read as
// well). In the program: UTF-8. A file that starts with the UTF-8 byte-order
// mark (saved by a text editor) is read as UTF-8 without the mark; the next
// write puts it back in Windows-1251, without the mark.
// Only a plain file is read: a FIFO, a device or a folder in its place reads
// as missing and is not written (WriteError). So is a file of more than
// MaxProfileFileSize bytes, refused from its size without being read: it
// reads as empty, as an unreadable file does, and is not written either.
//
// A ProfileFile lives within one handler: the callers make one per command
// and drop it before the command returns, so nothing is kept between
// handlers. Within its life the object reads the file once: the first read
// reads the whole file, later reads of the same object look in that text.
// Its own writes keep the text equal to what they put in the file (a failed
// write drops it, so the next read reads the file again). Another object's
// writes are seen by an object that has not read yet; one that has read goes
// on seeing the text it read.
//
//   [section]
//   key=value          the value is everything after the first '='
//
// Names of sections and keys match without regard to case: ASCII letters and
// the letters of the Windows-1251 table (Cyrillic А..Я / а..я, Ё / ё and the
// other Cyrillic pairs) fold to one case. Characters that Windows-1251 cannot
// hold are written as '?'; the byte 0x98, which has no character in that
// table, reads as U+0098 and is written back as the same byte.
//
// A write replaces the whole file at once (temp file in the same folder,
// fsync, rename): after a crash or a full disk the file holds either all of
// the old text or all of the new, never a mix. A symbolic link is written
// through: its target is replaced and the link stays (ReplaceFileAtomically).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/write_error.h"

namespace pelm {

// The largest profile file the game reads. The game itself writes at most a
// few kilobytes: game.ini holds 165 cells and a dozen short keys (under 3 KB),
// scores.ini ten names and scores, each value cut to the 2047 characters a
// read gives back (under 42 KB), options.ini a handful of numbers. 1 MiB
// leaves a hand-edited file room to spare and still reads in a blink; a file
// over it is no file of ours.
inline constexpr size_t MaxProfileFileSize = size_t{1} << 20;

class ProfileFile {
public:
    // Never fails and creates nothing, whether or not the file exists.
    explicit ProfileFile(std::string path);
    // A file held in memory only, with no path: reads see `bytes` (a leading
    // byte-order mark is taken as on disk), writes
    // change them by the same rules and never fail; the disk is not touched.
    static ProfileFile FromBytes(std::string bytes);
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;
    ProfileFile(ProfileFile&&) noexcept = default;
    ProfileFile& operator=(ProfileFile&&) noexcept = default;

    const std::string& Path() const { return path_; }
    // The Windows-1251 text that reads see now (in a batch, the batch's): for
    // a UTF-8 file with a byte-order mark, its text converted.
    const std::string& Bytes() const { return Text(); }

    // The value of the key; "" for a key present with an empty value; the
    // default when the file, the section or the key is missing. At most 2047
    // characters of the value come back. Never throws for a bad file.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // A signed 32-bit number: decimal with an optional sign, hex after "$",
    // or hex after "0x"/"0X" when the text is longer than two characters.
    // Blanks around the number are allowed. Missing, empty, unparsable or
    // out-of-range text gives the default.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    // The integer read with 1 / 0 as the default; any number but 0 is true.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // The value is in the file when the call returns. A missing file is
    // created, a missing section appended at the end, a missing key added
    // after the last key line of its section, a present key changed in its
    // own line; every other line keeps its bytes. A line feed inside a value
    // is written as a blank (a value is one line); a value is cut to the 2047
    // characters a read gives back. Throws WriteError.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Batched writing, for the writers that put many keys at once (the saved
    // game, the records). Between BeginBatch and CommitBatch the writes are
    // applied, in order and by the same rules, to a copy of the file as it is
    // at BeginBatch, held in memory, and reads see that copy; CommitBatch
    // replaces the file once, atomically.
    // The bytes are the same as those of the same writes made one by one. A
    // failing commit throws WriteError and leaves the file as it was before
    // the batch. A batch not committed is dropped by the destructor.
    void BeginBatch();
    void CommitBatch();
    bool InBatch() const { return batch_.has_value(); }

private:
    struct Batch {
        std::string text;      // the file as it will be written (Windows-1251)
        bool changed = false;  // a commit without writes touches nothing
    };
    ProfileFile(std::string path, bool onDisk, std::optional<std::string> view);
    const std::string& Text() const;
    void Apply(std::string_view section, std::string_view key, std::string_view value);

    std::string path_;
    bool onDisk_ = true;
    // What reads see outside a batch (Windows-1251): read from the file at
    // the first read, or left by the last write. Always present for a file
    // in memory.
    mutable std::optional<std::string> view_;
    std::optional<Batch> batch_;
};

}  // namespace pelm
