// The decoder is the only way pictures reach the screen: it must give the
// right pixels for good data and a JpegError, never a crash or a grey
// half-picture, for bad data.
#include "assets/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "assets/generator/jpeg_writer.h"
#include "tests/assets/test_files.h"

namespace pelm {
namespace {

QImage Quadrants() {
    // four flat colours: a channel swap or a flipped row order shows at once
    QImage image(32, 24, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool right = x >= 16, bottom = y >= 12;
            image.setPixel(x, y,
                           !right && !bottom  ? qRgb(220, 30, 30)
                           : right && !bottom ? qRgb(30, 200, 40)
                           : !right           ? qRgb(40, 50, 210)
                                              : qRgb(250, 240, 60));
        }
    }
    return image;
}

TEST(DecodeJpeg, GivesBackTheColoursAndSizeThatWereEncoded) {
    for (bool fullChroma : {true, false}) {
        SCOPED_TRACE(fullChroma ? "4:4:4" : "4:2:0");
        const QImage source = Quadrants();
        const QImage decoded = DecodeJpeg(gen::EncodeJpeg(source, 95, fullChroma));
        ASSERT_EQ(decoded.size(), source.size());
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        for (QPoint at : {QPoint(4, 4), QPoint(27, 4), QPoint(4, 19), QPoint(27, 19)}) {
            const QColor want = source.pixelColor(at), got = decoded.pixelColor(at);
            EXPECT_NEAR(got.red(), want.red(), 8) << at.x() << "," << at.y();
            EXPECT_NEAR(got.green(), want.green(), 8) << at.x() << "," << at.y();
            EXPECT_NEAR(got.blue(), want.blue(), 8) << at.x() << "," << at.y();
        }
    }
}

// The file decoded by libjpeg's plain RGB output, each pixel put together as
// Format_RGB32 holds it (0xffRRGGBB): what the decoder gave before it wrote
// its rows straight in that layout. Good data only.
QImage ReferenceDecode(const QByteArray& bytes) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    std::vector<unsigned char> row(static_cast<size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows = row.data();
        jpeg_read_scanlines(&info, &rows, 1);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

// Byte for byte the reference's pixels, the unused byte 0xff included (the
// painters copy the rows as they are), for flat and busy pictures, full and
// halved chroma, and pictures of the game as they are embedded.
TEST(DecodeJpeg, GivesTheSameBytesAsPlainRgbOutput) {
    QImage noise(37, 23, QImage::Format_RGB32);  // odd sizes: no row or block lines up
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 53 + y * 17) % 256, (x * 7 + y * 91) % 256, (x * y * 13) % 256));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"quadrants 4:4:4", gen::EncodeJpeg(Quadrants(), 95, true)},
        {"quadrants 4:2:0", gen::EncodeJpeg(Quadrants(), 95, false)},
        {"noise 4:4:4", gen::EncodeJpeg(noise, 80, true)},
        {"noise 4:2:0", gen::EncodeJpeg(noise, 60, false)},
        {"ball sheet", test::ReadFileBytes(test::GeneratedPath("pictures/balls.jpg"))},
        {"backdrop", test::ReadFileBytes(test::GeneratedPath("pictures/backdrop.jpg"))},
        {"counter plates at 1.5x", test::ReadFileBytes(test::GeneratedPath("pictures/counter_plates@1.5x.jpg"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage want = ReferenceDecode(c.bytes);
        const QImage got = DecodeJpeg(c.bytes);
        ASSERT_EQ(got.size(), want.size());
        ASSERT_EQ(got.format(), QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < want.height(); ++y)
            differing += std::memcmp(got.constScanLine(y), want.constScanLine(y), static_cast<size_t>(want.width()) * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows that differ";
    }
}

struct BrokenCase {
    const char* what;
    QByteArray bytes;
    const char* says = "";  // a part of the error's text
};

std::vector<BrokenCase> BrokenInputs() {
    const QByteArray good = test::ReadFileBytes(test::GeneratedPath("pictures/balls.jpg"));
    return {
        {"empty", QByteArray()},
        {"garbage", QByteArray("this is not a picture at all, just some text", 44)},
        {"start marker only", QByteArray("\xff\xd8", 2)},
        {"header only", good.left(300)},
        {"cut in half", good.left(good.size() / 2), "Premature end"},
        {"last tenth missing", good.left(good.size() * 9 / 10), "Premature end"},
        {"zeros after the header", good.left(600) + QByteArray(4000, '\0')},
    };
}

// Broken data throws JpegError, whose text says what went wrong.
TEST(DecodeJpeg, ThrowsJpegErrorForBrokenData) {
    for (const BrokenCase& c : BrokenInputs()) {
        SCOPED_TRACE(c.what);
        try {
            DecodeJpeg(c.bytes);
            ADD_FAILURE() << "decoded without an error";
        } catch (const JpegError& e) {
            EXPECT_STRNE(e.what(), "");
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace pelm
