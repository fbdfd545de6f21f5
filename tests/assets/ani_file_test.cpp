// The ball cursor is read from a file beside the executable that anyone can
// replace: the reader must take our own file apart correctly, follow the
// format's optional parts, and turn anything broken into "no cursor".
#include "assets/ani_file.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cstring>

#include "tests/assets/test_files.h"

namespace pelm {
namespace {

// Checks ParseAni and WriteAni against each other, then against files rebuilt or damaged by hand.
// Small helpers supply made-up frames, little-endian words and RIFF chunks; the tests write a
// known cursor, change its bytes or rebuild the lists around its icons, and parse the result.
// Broken input must come back as an empty optional, a good file with equal frames and times. The
// last test reads the generated cursor instead, so it needs that asset to be present.
QImage PatternFrame(int seed) {
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int alpha = (x + y + seed) % 4 == 0 ? 0 : (x * 8 + seed * 40) % 256;
            image.setPixel(x, y, qRgba((x * 7 + seed * 50) % 256, (y * 7) % 256, (x * y + seed) % 256, alpha));
        }
    }
    image.setPixel(1, 2, qRgba(10, 20, 30, 255));  // opaque pixels keep the alpha channel in use
    return image;
}

// The three times differ and the hotspot's x and y are unequal, so swapped coordinates or shifted
// times cannot pass for the right ones.
AniCursor ThreeFrames() {
    AniCursor cursor;
    for (int i = 0; i < 3; ++i) cursor.frames.push_back(PatternFrame(i));
    cursor.jiffies = {3, 7, 11};
    cursor.hotspot = QPoint(5, 9);
    return cursor;
}

quint32 U32(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
void SetU32(QByteArray& bytes, qsizetype at, quint32 value) { qToLittleEndian(value, bytes.data() + at); }

// The size field counts the body alone, not the pad byte that brings an odd body to an even
// length: a body of 5 bytes gives 8 + 5 + 1 = 14 bytes with 5 in the size field. The tag must hold
// at least four characters, hence the space in "seq ".
QByteArray Chunk(const char* tag, const QByteArray& body) {
    QByteArray out(tag, 4);
    char size[4];
    qToLittleEndian(static_cast<quint32>(body.size()), size);
    out.append(size, 4).append(body);
    if (body.size() & 1) out.append('\0');
    return out;
}

QByteArray Words(std::initializer_list<quint32> values) {
    QByteArray out;
    for (quint32 v : values) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    }
    return out;
}

TEST(AniFile, WriteThenParseGivesTheSameCursor) {
    const AniCursor cursor = ThreeFrames();
    const auto parsed = ParseAni(WriteAni(cursor));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->hotspot, cursor.hotspot);
    EXPECT_EQ(parsed->jiffies, cursor.jiffies);
    ASSERT_EQ(parsed->frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(parsed->frames[i].size(), QSize(32, 32));
        // pixel for pixel, transparency included (the frames are not premultiplied)
        EXPECT_EQ(parsed->frames[i].convertToFormat(QImage::Format_ARGB32), cursor.frames[i]);
    }
}

TEST(AniFile, FollowsTheStepOrderAndRatesWhenGiven) {
    // Two frames played as 1, 0, 1 with their own times: a file as other tools write it.
    const QByteArray written = WriteAni(ThreeFrames());
    const qsizetype fram = written.indexOf("fram");
    ASSERT_GT(fram, 0);
    // take the first two icon chunks out of the written list
    QByteArray icons;
    qsizetype at = fram + 4;
    for (int i = 0; i < 2; ++i) {
        const qsizetype size = U32(written, at + 4);
        icons.append(written.mid(at, 8 + size + (size & 1)));
        // Steps over the pad byte too; without it an odd-sized icon would put the next size read
        // one byte off.
        at += 8 + size + (size & 1);
    }
    // Among these words are 2 frames, 3 steps, the display rate 4 at byte 28, and the flags at
    // byte 32, where 1 marks icon frames and 2 announces a "seq " chunk.
    const QByteArray header = Words({36, 2, 3, 32, 32, 32, 1, 4, 1 | 2});
    QByteArray body("ACON");
    body += Chunk("anih", header) + Chunk("LIST", QByteArray("INFO") + Chunk("INAM", "ball\0")) +
            Chunk("rate", Words({2, 4, 6})) + Chunk("seq ", Words({1, 0, 1})) +
            Chunk("LIST", QByteArray("fram") + icons);
    const auto parsed = ParseAni(Chunk("RIFF", body));
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->frames.size(), 3u);
    EXPECT_EQ(parsed->jiffies, (std::vector<int>{2, 4, 6}));
    const QImage first = ThreeFrames().frames[0], second = ThreeFrames().frames[1];
    // The first step names icon 1, so the result holds pictures in playing order: three steps from
    // two stored icons, with icon 1 appearing twice.
    EXPECT_EQ(parsed->frames[0], second);
    EXPECT_EQ(parsed->frames[1], first);
    EXPECT_EQ(parsed->frames[2], second);

    // without "rate" every step takes the header's display rate
    QByteArray noRate("ACON");
    noRate += Chunk("anih", header) + Chunk("seq ", Words({1, 0, 1})) + Chunk("LIST", QByteArray("fram") + icons);
    const auto plain = ParseAni(Chunk("RIFF", noRate));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->jiffies, (std::vector<int>{4, 4, 4}));
}

TEST(AniFile, EveryTruncationIsRejected) {
    AniCursor one;
    one.frames = {PatternFrame(1)};
    one.jiffies = {6};
    const QByteArray whole = WriteAni(one);
    ASSERT_TRUE(ParseAni(whole).has_value());
    // The whole file parsed just above, so a refusal here comes from the missing bytes alone.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        ASSERT_FALSE(ParseAni(QByteArrayView(whole.constData(), length)).has_value()) << "length " << length;
    }
}

TEST(AniFile, BrokenFieldsAreRejected) {
    const QByteArray good = WriteAni(ThreeFrames());
    // Both offsets skip the eight bytes of tag and size and point at chunk bodies. From anih, + 4
    // is the frame count, + 8 the step count and + 32 the flags. In the .cur file, + 2 is the
    // type, + 6 the width, + 18 the image offset, and + 22 begins the bitmap header, whose bit
    // depth lies 14 bytes in.
    const qsizetype anih = good.indexOf("anih") + 8;
    const qsizetype icon = good.indexOf("icon") + 8;  // the first .cur file
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"not RIFF", [](QByteArray& b) { b[0] = 'X'; }},
        {"not ACON", [](QByteArray& b) { b[8] = 'X'; }},
        {"RIFF size past the end", [](QByteArray& b) { SetU32(b, 4, 0xfffffff0u); }},
        {"more frames than icons", [&](QByteArray& b) { SetU32(b, anih + 4, 4); }},
        {"no steps", [&](QByteArray& b) { SetU32(b, anih + 8, 0); }},
        {"steps beyond the frames", [&](QByteArray& b) { SetU32(b, anih + 8, 4); }},
        {"huge step count", [&](QByteArray& b) { SetU32(b, anih + 8, 0x7fffffffu); }},
        {"sequence flag without a sequence", [&](QByteArray& b) { SetU32(b, anih + 32, 3); }},
        {"raw bitmap frames", [&](QByteArray& b) { SetU32(b, anih + 32, 0); }},
        {"icon instead of cursor", [&](QByteArray& b) { b[icon + 2] = 1; }},
        {"frame of 16 pixels", [&](QByteArray& b) { b[icon + 6] = 16; }},
        {"image offset past the end", [&](QByteArray& b) { SetU32(b, icon + 18, 0x7ffffff0u); }},
        {"24-bit image", [&](QByteArray& b) { b[icon + 22 + 14] = 24; }},
        {"chunk size past its list", [&](QByteArray& b) { SetU32(b, icon - 4, 0xffffffffu); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one case's damage from causing the refusal expected of
        // the next.
        QByteArray bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(ParseAni(bytes).has_value());
    }
}

TEST(AniFile, RandomDamageNeverCrashesAndAnyResultIsWellFormed) {
    const QByteArray good = WriteAni(ThreeFrames());
    std::uint32_t state = 12345;
    // The seed is fixed and the unsigned product wraps at 32 bits, so each run damages the same
    // bytes and a failing round can be repeated.
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = good;
        const int flips = 1 + static_cast<int>(next() % 4);
        for (int i = 0; i < flips; ++i) {
            // aim most damage at the headers, where it matters
            const qsizetype at = next() % 2 ? next() % 200 : next() % bytes.size();
            bytes[at] = static_cast<char>(next() >> 24);
        }
        const auto parsed = ParseAni(bytes);
        // Damage may land in pixel data or write back the old value, so some rounds can still
        // parse; a result is therefore allowed and only its shape is checked.
        if (parsed) {
            ASSERT_EQ(parsed->frames.size(), parsed->jiffies.size());
            ASSERT_FALSE(parsed->frames.empty());
            for (const QImage& f : parsed->frames) ASSERT_EQ(f.size(), QSize(32, 32));
            for (int j : parsed->jiffies) ASSERT_GE(j, 1);
        }
    }
    EXPECT_FALSE(ParseAni(QByteArray(5000, '\xff')).has_value());
    EXPECT_FALSE(ParseAni(QByteArray()).has_value());
}

TEST(CursorFile, IsAnEightFrameSpinningBall) {
    const QByteArray bytes = test::ReadFileBytes(test::GeneratedPath("cur.ani"));
    ASSERT_TRUE(bytes.startsWith("RIFF"));
    ASSERT_EQ(bytes.mid(8, 4), "ACON");
    const auto cursor = ParseAni(bytes);
    ASSERT_TRUE(cursor.has_value());
    // Stops here on a wrong count, because the last comparison in the loop indexes modulo 8: frame
    // 7 is held against frame 0, so the picture must also change across the repeat.
    ASSERT_EQ(cursor->frames.size(), 8u);
    EXPECT_TRUE(QRect(0, 0, 32, 32).contains(cursor->hotspot));
    for (std::size_t i = 0; i < cursor->frames.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage& frame = cursor->frames[i];
        ASSERT_EQ(frame.size(), QSize(32, 32));
        EXPECT_GE(cursor->jiffies[i], 1);
        int opaque = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) opaque += qAlpha(frame.pixel(x, y)) == 255 ? 1 : 0;
        }
        EXPECT_GT(opaque, 300) << "a ball, not a speck";
        EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0) << "the corners show what is under the cursor";
        EXPECT_NE(frame, cursor->frames[(i + 1) % 8]) << "every step turns the ball";
    }
}

}  // namespace
}  // namespace pelm
