// Any bytes as an INI file: reads of every kind must neither crash nor give
// more than they may, and a write into that file must keep it readable.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input_file.h"
#include "storage/profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const pelm::fuzz::InputFile input(data, size);
    pelm::ProfileFile file(input.Path());
    static const char* const sections[] = {"names", "scores", "pole", "game", "options", "Имена", ""};
    static const char* const keys[] = {"0", "9", "0|0", "speed", "music", "Ключ", ""};
    std::string before[7][7];
    for (size_t s = 0; s < 7; ++s) {
        for (size_t k = 0; k < 7; ++k) {
            const std::string text = file.ReadString(sections[s], keys[k], "default");
            if (text.size() > 2047 * 3) std::abort();  // 2047 characters, each at most 3 UTF-8 bytes
            (void)file.ReadInteger(sections[s], keys[k], -7);
            (void)file.ReadBool(sections[s], keys[k], true);
            before[s][k] = text;
        }
    }
    // A write into whatever was there is read back as written, and every
    // other key keeps its value.
    file.WriteString("scores", "5", "12345 Ёж");
    if (file.ReadString("scores", "5", "") != "12345 Ёж") std::abort();
    for (size_t s = 0; s < 7; ++s)
        for (size_t k = 0; k < 7; ++k)
            if (file.ReadString(sections[s], keys[k], "default") != before[s][k]) std::abort();
    return 0;
}
