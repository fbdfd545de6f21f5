/*
 * Turns the bytes of an animated cursor into a list of frames and times, and such a list back into
 * bytes. Reading takes two passes: the first walks the chunks, decodes icons as they come and
 * notes where the header, rates and sequence lie; the second checks the header against what was
 * found and lays the frames out step by step. The chunks may therefore stand in any order. A
 * failed check drops the whole result, so a caller gets a complete cursor or nothing. Writing
 * builds from the innermost data outwards, in the one icon layout the reader takes.
 */
#include "assets/ani_file.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "assets/riff_bytes.h"

namespace pelm {
namespace {

constexpr int kSide = 32;             // the only frame size the game reads and writes
constexpr quint32 kMaxSteps = 4096;   // far above any real cursor; bounds the allocations
constexpr quint32 kIconFlag = 1;      // anih: frames are icon/cursor resources
constexpr quint32 kSequenceFlag = 2;  // anih: a "seq " chunk orders the steps

// A read-only cursor over a byte range that never reads past its end.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}
    qsizetype size() const { return bytes_.size(); }
    // The count is compared with the room left after offset instead of adding the two, so a huge
    // count cannot overflow. With 10 bytes, offset 8 and count 2 pass; count 3 fails.
    bool has(qsizetype offset, qsizetype count) const {
        return offset >= 0 && count >= 0 && offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    // The number readers and slice take the range as already proved by has() or ChunkAt; tag()
    // tests it itself.
    quint32 u32(qsizetype offset) const { return qFromLittleEndian<quint32>(bytes_.data() + offset); }
    quint16 u16(qsizetype offset) const { return qFromLittleEndian<quint16>(bytes_.data() + offset); }
    quint8 u8(qsizetype offset) const { return static_cast<quint8>(bytes_[offset]); }
    bool tag(qsizetype offset, const char (&fourcc)[5]) const {
        return has(offset, 4) && std::memcmp(bytes_.data() + offset, fourcc, 4) == 0;
    }
    QByteArrayView slice(qsizetype offset, qsizetype count) const { return bytes_.sliced(offset, count); }

private:
    QByteArrayView bytes_;
};

struct Chunk {
    qsizetype body;  // offset of the chunk's data
    qsizetype size;  // its size without the pad byte
};

// Finds the chunk at `offset`; nullopt if its header or body leaves `end`.
std::optional<Chunk> ChunkAt(const Reader& r, qsizetype offset, qsizetype end) {
    // `end` is the limit of the enclosing chunk and may lie before the end of the data, so both
    // are tested. This also keeps the subtraction below from going negative.
    if (!r.has(offset, 8) || offset + 8 > end) return std::nullopt;
    const quint32 size = r.u32(offset + 4);
    if (size > static_cast<quint64>(end - offset - 8)) return std::nullopt;
    return Chunk{offset + 8, static_cast<qsizetype>(size)};
}

// An odd body is followed by a pad byte that its size leaves out: body 20 with size 5 leads to 26,
// not 25. The result may pass the end by one, which the loops in ParseAni take as finished.
qsizetype NextChunk(const Chunk& c) { return c.body + c.size + (c.size & 1); }

// One .cur file holding one 32 x 32 32-bit image with its AND mask.
std::optional<QImage> ParseCursorImage(QByteArrayView bytes, QPoint* hotspot) {
    const Reader r(bytes);
    if (!r.has(0, 6 + 16)) return std::nullopt;
    if (r.u16(0) != 0 || r.u16(2) != 2 || r.u16(4) < 1) return std::nullopt;
    const int width = r.u8(6) == 0 ? 256 : r.u8(6);
    const int height = r.u8(7) == 0 ? 256 : r.u8(7);
    if (width != kSide || height != kSide) return std::nullopt;
    const QPoint spot(r.u16(10), r.u16(12));
    const quint32 length = r.u32(14);
    const quint32 offset = r.u32(18);
    if (!r.has(offset, length)) return std::nullopt;

    const Reader bmp(r.slice(offset, length));
    constexpr qsizetype kHeader = 40;
    constexpr qsizetype kPixels = kSide * kSide * 4;
    constexpr qsizetype kMaskRow = kSide / 8;  // 4 bytes, already a multiple of 4
    // 40 + 4096 + 128 = 4264 bytes, proved once here so that the loops below can read without
    // tests. Extra bytes are allowed.
    if (!bmp.has(0, kHeader + kPixels + kMaskRow * kSide)) return std::nullopt;
    // The stored height is 64 because it counts the colour rows and the mask rows together. A
    // negative height, which marks rows stored top-down, fails here, so the loops may assume
    // bottom-up.
    if (bmp.u32(0) != kHeader || static_cast<qint32>(bmp.u32(4)) != kSide ||
        static_cast<qint32>(bmp.u32(8)) != 2 * kSide || bmp.u16(12) != 1 || bmp.u16(14) != 32 || bmp.u32(16) != 0) {
        return std::nullopt;
    }

    QImage image(kSide, kSide, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < kSide; ++y) {
        const qsizetype row = kHeader + static_cast<qsizetype>(kSide - 1 - y) * kSide * 4;  // bottom-up
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x) {
            const qsizetype p = row + x * 4;
            line[x] = qRgba(bmp.u8(p + 2), bmp.u8(p + 1), bmp.u8(p), bmp.u8(p + 3));
            // One pixel with non-zero alpha makes alpha count for the whole image; the mask is
            // then not looked at.
            anyAlpha = anyAlpha || bmp.u8(p + 3) != 0;
        }
    }
    if (!anyAlpha) {
        // An old-style cursor: the alpha byte is unused and the AND mask says what shows.
        const qsizetype mask = kHeader + kPixels;
        for (int y = 0; y < kSide; ++y) {
            const qsizetype row = mask + static_cast<qsizetype>(kSide - 1 - y) * kMaskRow;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kSide; ++x) {
                // The leftmost pixel is the highest bit: x = 10 is byte 1, shifted right by 5.
                const bool transparent = (bmp.u8(row + x / 8) >> (7 - x % 8)) & 1;
                // A set bit gives a clear pixel whatever its colour, so screen-inverting pixels
                // come out transparent.
                line[x] = transparent ? 0u : (line[x] | 0xff000000u);
            }
        }
    }
    *hotspot = spot;
    return image;
}

QByteArray CursorImage(const QImage& frame, QPoint hotspot) {
    const QImage image = frame.size() == QSize(kSide, kSide)
                             ? frame.convertToFormat(QImage::Format_ARGB32)
                             : frame.scaled(kSide, kSide).convertToFormat(QImage::Format_ARGB32);
    QByteArray bmp;
    PutU32(bmp, 40);
    PutU32(bmp, kSide);
    PutU32(bmp, 2 * kSide);
    PutU16(bmp, 1);
    PutU16(bmp, 32);
    PutU32(bmp, 0);  // no compression
    PutU32(bmp, kSide * kSide * 4 + kSide * 4);
    for (int i = 0; i < 4; ++i) PutU32(bmp, 0);  // resolution and palette: unused
    for (int y = kSide - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < kSide; ++x) {
            const char px[4] = {static_cast<char>(qBlue(line[x])), static_cast<char>(qGreen(line[x])),
                                static_cast<char>(qRed(line[x])), static_cast<char>(qAlpha(line[x]))};
            bmp.append(px, 4);
        }
    }
    for (int y = kSide - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int byte = 0; byte < kSide / 8; ++byte) {
            quint8 bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                // Only fully clear pixels enter the mask. This matters for an entirely clear
                // frame: with no alpha to go by, ParseCursorImage falls back to the mask and still
                // gets it clear.
                if (qAlpha(line[byte * 8 + bit]) == 0) bits = static_cast<quint8>(bits | (0x80 >> bit));
            }
            bmp.append(static_cast<char>(bits));
        }
    }

    // The directory is written after the image because it holds the image's length; the image then
    // starts at byte 6 + 16 = 22.
    QByteArray cur;
    PutU16(cur, 0);
    PutU16(cur, 2);  // a cursor
    PutU16(cur, 1);
    cur.append(static_cast<char>(kSide));
    cur.append(static_cast<char>(kSide));
    cur.append('\0');
    cur.append('\0');
    PutU16(cur, static_cast<quint16>(hotspot.x()));
    PutU16(cur, static_cast<quint16>(hotspot.y()));
    PutU32(cur, static_cast<quint32>(bmp.size()));
    PutU32(cur, 6 + 16);
    cur.append(bmp);
    return cur;
}

}  // namespace

std::optional<AniCursor> ParseAni(QByteArrayView bytes) {
    const Reader r(bytes);
    if (!r.tag(0, "RIFF") || !r.tag(8, "ACON")) return std::nullopt;
    const auto riff = ChunkAt(r, 0, r.size());
    // The form tag counts in the size, so a smaller size would put the first chunk beyond the end.
    // Bytes after the RIFF chunk are ignored.
    if (!riff || riff->size < 4) return std::nullopt;
    const qsizetype end = riff->body + riff->size;

    // A repeated chunk replaces the earlier one, while the frames of several lists add up.
    std::optional<Chunk> header, rate, seq;
    std::vector<QImage> frames;
    QPoint hotspot;
    for (qsizetype at = riff->body + 4; at < end;) {
        const auto chunk = ChunkAt(r, at, end);
        if (!chunk) return std::nullopt;
        if (r.tag(at, "anih")) {
            header = chunk;
        } else if (r.tag(at, "rate")) {
            rate = chunk;
        } else if (r.tag(at, "seq ")) {
            seq = chunk;
        } else if (r.tag(at, "LIST") && chunk->size >= 4 && r.tag(chunk->body, "fram")) {
            const qsizetype listEnd = chunk->body + chunk->size;
            for (qsizetype f = chunk->body + 4; f < listEnd;) {
                const auto icon = ChunkAt(r, f, listEnd);
                if (!icon) return std::nullopt;
                if (r.tag(f, "icon")) {
                    if (frames.size() >= kMaxSteps) return std::nullopt;
                    QPoint spot;
                    auto image = ParseCursorImage(r.slice(icon->body, icon->size), &spot);
                    if (!image) return std::nullopt;
                    // The first icon's hotspot serves the whole cursor; later ones are dropped.
                    if (frames.empty()) hotspot = spot;
                    frames.push_back(*image);
                }
                f = NextChunk(*icon);
            }
        }
        at = NextChunk(*chunk);  // other chunks (LIST "INFO" and the like) are skipped
    }

    if (!header || header->size < 36) return std::nullopt;
    const qsizetype h = header->body;
    const quint32 frameCount = r.u32(h + 4);
    const quint32 stepCount = r.u32(h + 8);
    const quint32 displayRate = r.u32(h + 28);
    const quint32 flags = r.u32(h + 32);
    if (!(flags & kIconFlag)) return std::nullopt;  // raw bitmap frames are not supported
    if (frameCount == 0 || frameCount != frames.size()) return std::nullopt;
    if (stepCount == 0 || stepCount > kMaxSteps) return std::nullopt;

    std::vector<quint32> order(stepCount);
    if (flags & kSequenceFlag) {
        if (!seq || seq->size < static_cast<qsizetype>(stepCount) * 4) return std::nullopt;
        for (quint32 i = 0; i < stepCount; ++i) order[i] = r.u32(seq->body + i * 4);
    } else {
        // Without a sequence, step i shows frame i: fewer steps than frames leave the last frames
        // out, and more steps fail the range test below.
        for (quint32 i = 0; i < stepCount; ++i) order[i] = i;
    }
    if (rate && rate->size < static_cast<qsizetype>(stepCount) * 4) return std::nullopt;

    AniCursor cursor;
    cursor.hotspot = hotspot;
    for (quint32 i = 0; i < stepCount; ++i) {
        // With frames A, B, C and the sequence 0, 1, 2, 1 the result is A, B, C, B; an index of 3
        // is refused.
        if (order[i] >= frames.size()) return std::nullopt;
        // Rates belong to steps, not frames, so a frame shown twice may have two times. Values
        // over 3600, one minute, are cut to that.
        const quint32 jiffies = rate ? r.u32(rate->body + i * 4) : displayRate;
        cursor.frames.push_back(frames[order[i]]);
        // A step of no time would make the animation spin; it shows for one jiffy instead.
        cursor.jiffies.push_back(static_cast<int>(std::clamp<quint32>(jiffies, 1, 3600)));
    }
    return cursor;
}

// Writes no sequence: a frame that appears twice is stored twice. ParseAni refuses what comes of
// an empty cursor or of more than 4096 frames.
QByteArray WriteAni(const AniCursor& cursor) {
    const auto count = static_cast<quint32>(cursor.frames.size());
    QByteArray header;
    PutU32(header, 36);
    PutU32(header, count);  // frames
    PutU32(header, count);  // steps: each frame once, in order
    PutU32(header, kSide);
    PutU32(header, kSide);
    PutU32(header, 32);
    PutU32(header, 1);
    PutU32(header, cursor.jiffies.empty() ? 1u : static_cast<quint32>(cursor.jiffies.front()));
    PutU32(header, kIconFlag);

    QByteArray rates;
    for (quint32 i = 0; i < count; ++i) {
        // A frame without a time of its own gets one sixtieth, so the chunk has an entry for each
        // step, as ParseAni demands.
        const int jiffies = i < cursor.jiffies.size() ? cursor.jiffies[i] : 1;
        PutU32(rates, static_cast<quint32>(std::max(jiffies, 1)));
    }

    QByteArray list("fram");
    for (const QImage& frame : cursor.frames) PutChunk(list, "icon", CursorImage(frame, cursor.hotspot));

    QByteArray body("ACON");
    PutChunk(body, "anih", header);
    PutChunk(body, "rate", rates);
    PutChunk(body, "LIST", list);
    QByteArray file;
    PutChunk(file, "RIFF", body);
    return file;
}

}  // namespace pelm
