// The decoder is the only way pictures reach the screen: it must give the
// right pixels for good data and a JpegError, never a crash or a grey
// half-picture, for bad data.
#include "assets/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <QColor>

#include <string>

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
