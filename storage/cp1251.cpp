/*
 * Converts text between Windows-1251 and UTF-8 and compares Windows-1251 texts without regard to
 * letter case. Pure ASCII is the same in both encodings and is simply copied; other text goes
 * through an iconv descriptor kept per thread. Convert stops at input it cannot take and leaves
 * the view there; ToUtf8 and FromUtf8 then add a substitute, drop the offending bytes and call it
 * again until the view is empty. EqualFolded needs no iconv, only a table built at compile time.
 */
#include "storage/cp1251.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace pelm::cp1251 {
namespace {

constexpr unsigned char UnmappedByte = 0x98;
constexpr std::string_view UnmappedUtf8 = "\xC2\x98";  // U+0098

// One iconv descriptor, closed when it goes.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        // A throw here leaves the object unconstructed, so the destructor does not run on the
        // invalid descriptor.
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts as much as it can; returns false at the first input it cannot
    // take (errno EILSEQ or EINVAL), with `in` left pointing at it.
    bool Convert(std::string_view& in, std::string& out) {
        // The descriptor is reused from call to call, so this call with null arguments first puts
        // it back into its initial state.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::array<char, 1024> buffer{};
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            size_t srcLeft = in.size();
            char* dst = buffer.data();
            size_t dstLeft = buffer.size();
            const size_t result = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            // Saved at once, since the append below may allocate and change errno.
            const int error = errno;
            out.append(buffer.data(), static_cast<size_t>(dst - buffer.data()));
            in.remove_prefix(in.size() - srcLeft);
            // E2BIG only says that the 1024-byte buffer is full: its content is already in `out`,
            // the view has moved past the converted input, and the loop goes on. Any other error
            // returns with at least one byte left in `in`, which the callers rely on when they
            // look at the first byte and remove a prefix.
            if (result == static_cast<size_t>(-1) && error != E2BIG) return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Length of the UTF-8 sequence at the start of `text`, 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 0;
    // Continuation bytes, 0xC0, 0xC1 and everything from 0xF5 up begin no valid sequence, so they
    // keep length 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}

constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    // Each byte starts as its own fold, so one without a case pair equals only itself.
    for (int i = 0; i < 256; ++i) table[static_cast<size_t>(i)] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<size_t>(c)] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDF; ++c) table[static_cast<size_t>(c)] = static_cast<unsigned char>(c + 0x20);  // А..Я
    // The other Cyrillic pairs of the table: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ.
    constexpr std::array<std::array<unsigned char, 2>, 15> pairs{{{0x80, 0x90},
                                                                  {0x81, 0x83},
                                                                  {0x8A, 0x9A},
                                                                  {0x8C, 0x9C},
                                                                  {0x8D, 0x9D},
                                                                  {0x8E, 0x9E},
                                                                  {0x8F, 0x9F},
                                                                  {0xA1, 0xA2},
                                                                  {0xA3, 0xBC},
                                                                  {0xA5, 0xB4},
                                                                  {0xA8, 0xB8},
                                                                  {0xAA, 0xBA},
                                                                  {0xAF, 0xBF},
                                                                  {0xB2, 0xB3},
                                                                  {0xBD, 0xBE}}};
    for (const auto& [upper, lower] : pairs) table[upper] = lower;
    return table;
}

constexpr std::array<unsigned char, 256> FoldTable = MakeFoldTable();

}  // namespace

std::string ToUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    thread_local Iconv decoder("UTF-8", "WINDOWS-1251");
    std::string out;
    out.reserve(bytes.size() * 2);
    while (!decoder.Convert(bytes, out)) {
        out += UnmappedUtf8;  // the one byte without a character
        bytes.remove_prefix(1);
    }
    return out;
}

std::string FromUtf8(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    thread_local Iconv encoder("WINDOWS-1251", "UTF-8");
    std::string out;
    out.reserve(text.size());
    while (!encoder.Convert(text, out)) {
        const size_t length = Utf8SequenceLength(text);
        if (length == 2 && text.substr(0, 2) == UnmappedUtf8) {
            out += static_cast<char>(UnmappedByte);
        } else {
            out += '?';
        }
        // A whole sequence goes at once and leaves one '?', a broken one loses a single byte per
        // round. The three bytes E4 B8 AD, a character the table lacks, give one '?'; a text cut
        // off after E4 B8 gives two.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

std::string FromFileBytes(std::string bytes) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (!std::string_view(bytes).starts_with(ByteOrderMark)) return bytes;
    return FromUtf8(std::string_view(bytes).substr(ByteOrderMark.size()));
}

bool EqualFolded(std::string_view a, std::string_view b) {
    // One byte is one character here and folding keeps the length, so texts of different sizes
    // cannot match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldTable[static_cast<unsigned char>(a[i])] != FoldTable[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

}  // namespace pelm::cp1251
