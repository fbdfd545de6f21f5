#include "storage/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "storage/atomic_file.h"
#include "storage/cp1251.h"

namespace pelm {
namespace {

constexpr size_t MaxValueLength = 2047;
constexpr std::string_view LineBreak = "\r\n";

enum class ReadStatus { Ok, Missing, Failed };

// The whole file, or Missing when there is none; Failed when it is there but
// cannot be read (a folder in its place, for instance).
ReadStatus ReadAllBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    ReadStatus status = ReadStatus::Ok;
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            status = ReadStatus::Failed;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return status;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Where a section and a key stand in the file's bytes.
struct Location {
    bool sectionFound = false;
    bool keyFound = false;
    size_t valueBegin = 0, valueEnd = 0;  // the value's bytes, if the key was found
    size_t insertAt = 0;                  // a new key line goes here, if the section was found
    bool insertNeedsBreak = false;        // the line before insertAt has no line end
};

// Sections and keys are matched on Windows-1251 names, folded. The key is
// looked for in every section of that name; a new key goes after the last key
// line of the first one.
Location Find(std::string_view bytes, std::string_view section, std::string_view key) {
    Location where;
    bool inSection = false;
    bool inFirstSection = false;
    size_t lineStart = 0;
    while (lineStart < bytes.size()) {
        size_t newline = bytes.find('\n', lineStart);
        const bool hasBreak = newline != std::string_view::npos;
        if (!hasBreak) newline = bytes.size();
        const size_t next = hasBreak ? newline + 1 : bytes.size();
        size_t lineEnd = newline;
        if (lineEnd > lineStart && bytes[lineEnd - 1] == '\r') --lineEnd;
        const std::string_view line = Trim(bytes.substr(lineStart, lineEnd - lineStart));

        if (!line.empty() && line.front() == '[') {
            const size_t close = line.find(']');
            const std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            inSection = cp1251::EqualFolded(name, section);
            inFirstSection = inSection && !where.sectionFound;
            if (inFirstSection) {
                where.sectionFound = true;
                where.insertAt = next;
                where.insertNeedsBreak = !hasBreak;
            }
        } else if (inSection && !line.empty() && line.front() != ';') {
            const size_t equals = bytes.substr(lineStart, lineEnd - lineStart).find('=');
            if (equals != std::string_view::npos) {
                if (cp1251::EqualFolded(Trim(bytes.substr(lineStart, equals)), key)) {
                    where.keyFound = true;
                    where.valueBegin = lineStart + equals + 1;
                    where.valueEnd = lineEnd;
                    return where;
                }
                if (inFirstSection) {
                    where.insertAt = next;
                    where.insertNeedsBreak = !hasBreak;
                }
            }
        }
        lineStart = next;
    }
    return where;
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
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

WriteError::WriteError(const std::string& path)
    : std::runtime_error("Unable to write to " + path), path_(path) {}

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

ProfileFile::~ProfileFile() = default;

std::string ProfileFile::BytesToRead() const {
    if (batch_) return batch_->bytes;
    std::string bytes;
    if (ReadAllBytes(path_, bytes) != ReadStatus::Ok) bytes.clear();
    return bytes;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    const std::string bytes = BytesToRead();
    const Location where = Find(bytes, cp1251::FromUtf8(section), cp1251::FromUtf8(key));
    if (!where.keyFound) return std::string(defaultValue);
    const size_t length = std::min(where.valueEnd - where.valueBegin, MaxValueLength);
    return cp1251::ToUtf8(std::string_view(bytes).substr(where.valueBegin, length));
}

int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                 int32_t defaultValue) const {
    return ParseInteger(ReadString(section, key, "")).value_or(defaultValue);
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void ProfileFile::Apply(std::string_view section, std::string_view key, std::string_view value) {
    std::string& bytes = batch_->bytes;
    const std::string sectionName = cp1251::FromUtf8(section);
    const std::string keyName = cp1251::FromUtf8(key);
    const std::string encoded = cp1251::FromUtf8(OneLine(std::string(value)));
    const Location where = Find(bytes, sectionName, keyName);
    if (where.keyFound) {
        bytes.replace(where.valueBegin, where.valueEnd - where.valueBegin, encoded);
    } else if (where.sectionFound) {
        std::string line = where.insertNeedsBreak ? std::string(LineBreak) : std::string();
        line.append(keyName).append("=").append(encoded).append(LineBreak);
        bytes.insert(where.insertAt, line);
    } else {
        if (!bytes.empty() && bytes.back() != '\n') bytes.append(LineBreak);
        bytes.append("[").append(sectionName).append("]").append(LineBreak);
        bytes.append(keyName).append("=").append(encoded).append(LineBreak);
    }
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
    auto batch = std::make_unique<Batch>();
    // A file that is there but cannot be read must not be replaced by a
    // file holding only the new keys.
    if (ReadAllBytes(path_, batch->bytes) == ReadStatus::Failed) throw WriteError(path_);
    batch_ = std::move(batch);
}

void ProfileFile::CommitBatch() {
    std::unique_ptr<Batch> batch = std::move(batch_);
    if (batch && batch->changed) ReplaceFileAtomically(path_, batch->bytes);
}

}  // namespace pelm
