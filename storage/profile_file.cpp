#include "storage/profile_file.h"

#include "storage/atomic_file.h"
#include "storage/cp1251.h"
#include "storage/profile_text.h"
#include "storage/regular_file.h"

#include <sys/stat.h>

#include <cerrno>

namespace pelm {
namespace {

constexpr size_t MaxValueLength = 2047;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A value is one line: a line feed inside it would start a line of its own
// (and could forge keys). A lone CR is no line end and stays.
std::string OneLine(std::string value) {
    for (char& c : value)
        if (c == '\n') c = ' ';
    return value;
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    bool hex = false;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    } else {
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        if (!text.empty() && text.front() == '$') {
            hex = true;
            text.remove_prefix(1);
        }
    }
    if (text.empty()) return std::nullopt;
    const int64_t limit = negative ? int64_t{2147483648} : int64_t{2147483647};
    int64_t magnitude = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// The reason a write gives for something in a file's place that is no plain
// file: a folder is one, anything else (a FIFO, a device) no valid target.
int NotPlainFileError(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
}

}  // namespace

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

ProfileFile::ProfileFile(std::string path, bool onDisk, std::optional<std::string> view)
    : path_(std::move(path)), onDisk_(onDisk), view_(std::move(view)) {}

ProfileFile ProfileFile::FromBytes(std::string bytes) {
    return ProfileFile(std::string(), false, cp1251::FromFileBytes(std::move(bytes)));
}

const std::string& ProfileFile::Text() const {
    if (batch_) return batch_->text;
    if (!view_) {
        // A file that is missing, cannot be read, is no plain file or is too
        // large reads as empty: every key takes its default.
        std::string bytes;
        if (ReadRegularFile(path_, bytes, MaxProfileFileSize) != FileRead::Ok) bytes.clear();
        view_.emplace(cp1251::FromFileBytes(std::move(bytes)));
    }
    return *view_;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    const std::optional<std::string_view> value = FindValue(Text(), cp1251::FromUtf8(section), cp1251::FromUtf8(key));
    if (!value) return std::string(defaultValue);
    return cp1251::ToUtf8(value->substr(0, MaxValueLength));
}

int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const {
    return ParseInteger(ReadString(section, key, "")).value_or(defaultValue);
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void ProfileFile::Apply(std::string_view section, std::string_view key, std::string_view value) {
    // No more than a read gives back: a name pasted a million characters
    // long must not make a file too large to be read again.
    std::string stored = cp1251::FromUtf8(OneLine(std::string(value)));
    if (stored.size() > MaxValueLength) stored.resize(MaxValueLength);
    SetValue(batch_->text, cp1251::FromUtf8(section), cp1251::FromUtf8(key), stored);
    batch_->changed = true;
}

void ProfileFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (batch_) {
        Apply(section, key, value);
        return;
    }
    BeginBatch();
    try {
        Apply(section, key, value);
    } catch (...) {
        batch_.reset();
        throw;
    }
    CommitBatch();
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void ProfileFile::BeginBatch() {
    if (batch_) return;
    Batch batch;
    if (!onDisk_) {
        batch.text = *view_;
    } else {
        // Writes start from the file as it is now, whatever this object read
        // before. A file that is there but cannot be read must not be
        // replaced by a file holding only the new keys (nor can one too
        // large to read), and a FIFO or a device in its place is no file to
        // write.
        std::string bytes;
        const FileRead read = ReadRegularFile(path_, bytes, MaxProfileFileSize);
        if (read != FileRead::Ok && read != FileRead::Missing) {
            const int error = read == FileRead::Failed     ? errno
                              : read == FileRead::TooLarge ? EFBIG
                                                           : NotPlainFileError(path_);
            view_.reset();
            throw WriteError(path_, error);
        }
        batch.text = cp1251::FromFileBytes(std::move(bytes));
    }
    batch_ = std::move(batch);
}

void ProfileFile::CommitBatch() {
    if (!batch_) return;
    Batch batch = std::move(*batch_);
    batch_.reset();
    if (onDisk_ && batch.changed) {
        try {
            ReplaceFileAtomically(path_, batch.text);
        } catch (...) {
            view_.reset();  // the file is as it was: read it again
            throw;
        }
    }
    view_ = std::move(batch.text);
}

}  // namespace pelm
