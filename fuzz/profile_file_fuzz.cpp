// Any bytes as an INI file, held in memory: reads of every kind must neither
// crash nor give more than they may, must find what a plain line-by-line
// reading (written here on its own, the slow way) finds, and a write must
// read back as written while every other key keeps its value; the same
// writes in a batch must give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "storage/cp1251.h"
#include "storage/profile_file.h"
#include "storage/profile_text.h"

namespace {

// The names the game uses, a Cyrillic one and the empty one; the fuzzer finds
// others' cases and blanks in the text.
const char* const Sections[] = {"names", "scores", "pole", "game", "Имена", ""};
const char* const Keys[] = {"0", "9", "0|0", "speed", "Ключ", ""};
constexpr size_t SectionCount = std::size(Sections);
constexpr size_t KeyCount = std::size(Keys);

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The rules of the file, read the slow way: split at every LF, one CR before
// it dropped; "[name]" lines open sections, "name=value" lines after a
// section hold keys (not ";" lines), the first match wins.
std::optional<std::string> ReadSlowly(const std::string& bytes, const std::string& section, const std::string& key) {
    bool inSection = false;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t feed = bytes.find('\n', start);
        std::string line = bytes.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        start = feed == std::string::npos ? bytes.size() : feed + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trimmed(line);
        if (trimmed.empty() || trimmed[0] == ';') continue;
        if (trimmed[0] == '[') {
            std::string name = trimmed.substr(1);
            if (name.find(']') != std::string::npos) name.erase(name.find(']'));
            inSection = pelm::cp1251::EqualFolded(Trimmed(name), section);
        } else if (inSection && line.find('=') != std::string::npos &&
                   pelm::cp1251::EqualFolded(Trimmed(line.substr(0, line.find('='))), key)) {
            return line.substr(line.find('=') + 1);
        }
    }
    return std::nullopt;
}

void ExpectTheSlowReadingAgrees(const std::string& bytes) {
    for (const char* section : Sections) {
        for (const char* key : Keys) {
            const std::string sectionName = pelm::cp1251::FromUtf8(section);
            const std::string keyName = pelm::cp1251::FromUtf8(key);
            const std::optional<std::string_view> found = pelm::FindValue(bytes, sectionName, keyName);
            const std::optional<std::string> slow = ReadSlowly(bytes, sectionName, keyName);
            if (found.has_value() != slow.has_value() || (found && *found != *slow)) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ExpectTheSlowReadingAgrees(bytes);

    pelm::ProfileFile file = pelm::ProfileFile::FromBytes(bytes);
    std::string values[SectionCount][KeyCount];
    for (size_t s = 0; s < SectionCount; ++s) {
        for (size_t k = 0; k < KeyCount; ++k) {
            const std::string text = file.ReadString(Sections[s], Keys[k], "default");
            if (text.size() > 2047 * 3) std::abort();  // 2047 characters, each at most 3 UTF-8 bytes
            (void)file.ReadInteger(Sections[s], Keys[k], -7);
            (void)file.ReadBool(Sections[s], Keys[k], true);
            values[s][k] = text;
        }
    }

    // Two writes into whatever was there: a fixed text, then a value the file
    // itself held (its odd bytes and a CR at its end included). Each reads
    // back as written, through this object and through a fresh read of the
    // bytes, and every other key keeps its value.
    const struct {
        size_t section, key;
        std::string value;
    } writes[] = {{1, 1, "12345 Ёж"}, {0, 1, values[1][0]}};
    // The file object holds the text a UTF-8 file with a byte-order mark
    // converts to; any other file's bytes as they are.
    if (file.Bytes() != pelm::cp1251::FromFileBytes(bytes)) std::abort();
    pelm::ProfileFile batched = pelm::ProfileFile::FromBytes(bytes);
    batched.BeginBatch();
    for (const auto& write : writes) {
        file.WriteString(Sections[write.section], Keys[write.key], write.value);
        batched.WriteString(Sections[write.section], Keys[write.key], write.value);
        if (batched.Bytes() != file.Bytes()) std::abort();
        ExpectTheSlowReadingAgrees(file.Bytes());
        values[write.section][write.key] = write.value;
        for (size_t s = 0; s < SectionCount; ++s)
            for (size_t k = 0; k < KeyCount; ++k)
                if (file.ReadString(Sections[s], Keys[k], "default") != values[s][k]) std::abort();
    }
    batched.CommitBatch();
    if (batched.Bytes() != file.Bytes()) std::abort();
    // The bytes the writes left read the same afresh.
    const pelm::ProfileFile fresh = pelm::ProfileFile::FromBytes(file.Bytes());
    for (size_t s = 0; s < SectionCount; ++s)
        for (size_t k = 0; k < KeyCount; ++k)
            if (fresh.ReadString(Sections[s], Keys[k], "default") != values[s][k]) std::abort();
    return 0;
}
