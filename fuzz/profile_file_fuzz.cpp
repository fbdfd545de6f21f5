// Any bytes as an INI file, held in memory: reads of every kind must neither
// crash nor give more than they may, the index must find and change what the
// plain walk over the text finds and changes, and a write must read back as
// written while every other key keeps its value.
#include <cstdint>
#include <cstdlib>
#include <iterator>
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

// The same value found, or missing for both.
void ExpectIndexAgreesWithWalk(const std::string& bytes) {
    const pelm::ProfileText text(bytes);
    for (const char* section : Sections) {
        for (const char* key : Keys) {
            const std::string sectionName = pelm::cp1251::FromUtf8(section);
            const std::string keyName = pelm::cp1251::FromUtf8(key);
            const auto value = text.Value(sectionName, keyName);
            const pelm::KeyLocation where = pelm::Locate(bytes, sectionName, keyName);
            if (value.has_value() != where.keyFound) std::abort();
            if (value && *value != std::string_view(bytes).substr(where.valueBegin, where.valueEnd - where.valueBegin))
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ExpectIndexAgreesWithWalk(bytes);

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
    // The same writes made by the plain walk over the text, from the text the
    // file object holds (a UTF-8 file with a byte-order mark is converted).
    std::string walked = pelm::cp1251::FromFileBytes(bytes);
    if (file.Bytes() != walked) std::abort();
    for (const auto& write : writes) {
        file.WriteString(Sections[write.section], Keys[write.key], write.value);
        pelm::SetInBytes(walked, pelm::cp1251::FromUtf8(Sections[write.section]),
                         pelm::cp1251::FromUtf8(Keys[write.key]), pelm::cp1251::FromUtf8(write.value));
        if (file.Bytes() != walked) std::abort();
        values[write.section][write.key] = write.value;
        for (size_t s = 0; s < SectionCount; ++s)
            for (size_t k = 0; k < KeyCount; ++k)
                if (file.ReadString(Sections[s], Keys[k], "default") != values[s][k]) std::abort();
    }
    // The bytes the writes left (the same as the walk's) read the same afresh.
    const pelm::ProfileFile fresh = pelm::ProfileFile::FromBytes(file.Bytes());
    for (size_t s = 0; s < SectionCount; ++s)
        for (size_t k = 0; k < KeyCount; ++k)
            if (fresh.ReadString(Sections[s], Keys[k], "default") != values[s][k]) std::abort();
    return 0;
}
