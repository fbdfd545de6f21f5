// Any bytes as an INI file, read only, as the game reads its three files at
// start-up and on a load: no crash, no read outside the text, no value longer
// than a read may give, and integer and flag reads that agree with the string
// read. Light on purpose, so that it runs millions of inputs a minute.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/profile_file.h"

namespace {

// A few names of each kind (plain, with a bar, Cyrillic); the fuzzer finds
// their cases, blanks and look-alikes in the text.
const char* const Sections[] = {"names", "pole", "Имена"};
const char* const Keys[] = {"0", "0|0", "Ключ"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const pelm::ProfileFile file = pelm::ProfileFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* section : Sections) {
        for (const char* key : Keys) {
            const std::string text = file.ReadString(section, key, "\x01");
            if (text.size() > 2047 * 3) std::abort();  // 2047 characters, each at most 3 UTF-8 bytes
            const int32_t a = file.ReadInteger(section, key, 17);
            const int32_t b = file.ReadInteger(section, key, -17);
            // Only a missing or unreadable number gives the default.
            if (a != b && !(a == 17 && b == -17)) std::abort();
            if (text == "\x01" && a != 17) std::abort();
            const bool flag = file.ReadBool(section, key, true);
            if (a == b && flag != (a != 0)) std::abort();
        }
    }
    return 0;
}
