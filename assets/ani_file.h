// The animated cursor file (RIFF "ACON"): read and write.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QPoint>

#include <cstddef>
#include <optional>
#include <vector>

namespace pelm {

// The largest cursor file the game reads. ParseAni takes at most 4096 frames
// of 32 x 32 pixels, each a 4.3 KB "icon" chunk: a cursor it can use is under
// 18 MB. 32 MiB leaves room for the chunks it skips; a bigger file is refused
// from its size, unread.
inline constexpr size_t kMaxAniFileSize = size_t{32} << 20;

// One animated cursor, already put in playing order: frames[i] shows for
// jiffies[i] sixtieths of a second. Frames are 32 x 32 ARGB32 (premultiplied
// alpha is not used: Format_ARGB32). hotspot is in frame pixels.
struct AniCursor {
    std::vector<QImage> frames;
    std::vector<int> jiffies;  // one per frame, 1/60 s each, at least 1
    QPoint hotspot;
};

// Parses an .ani file. The steps of an optional "seq " chunk are resolved into
// frames (a frame may then appear more than once), the optional "rate" chunk
// gives per-step times, otherwise the header's display rate applies.
// Returns nullopt for anything broken or unsupported; never reads out of bounds.
std::optional<AniCursor> ParseAni(QByteArrayView bytes);

// Writes the cursor as RIFF "ACON" with an "anih" header, a "rate" chunk and a
// LIST "fram" of "icon" chunks, each a one-image .cur (32 x 32, 32-bit BGRA
// with an AND mask). Frames of another size are scaled to 32 x 32.
QByteArray WriteAni(const AniCursor& cursor);

}  // namespace pelm
