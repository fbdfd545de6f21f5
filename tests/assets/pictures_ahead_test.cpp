// Pictures decoded ahead on their own thread: LoadPicture gives the same
// pixels and the same errors with them as without, waits for one still being
// decoded, decodes anew once they are forgotten, and the thread ends at once
// with the object, however much is left to decode.
#include "assets/pictures_ahead.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "assets/pictures.h"

namespace pelm {
namespace {

std::string ErrorOf(const QString& name) {
    try {
        LoadPicture(name);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(PicturesAhead, GivesWhatDecodingGivesAndCountsWhatItHadNot) {
    const std::string missingError = ErrorOf(QStringLiteral("no_such_picture"));
    PicturesAhead ahead({"backdrop", "balls", "menu_exit", "no_such_picture", "balls"});
    ASSERT_EQ(CurrentPicturesAhead(), &ahead);
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"balls", true}, {"menu_exit", true}, {"balls", true}, {"backdrop", true}, {"title_end", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QImage decoded = DecodeEmbeddedPicture(name);
        EXPECT_EQ(ahead.Find(name).has_value(), c.found);
        EXPECT_EQ(LoadPicture(name), decoded);
        EXPECT_EQ(LoadPicture(name).format(), QImage::Format_RGB32);
    }
    // One that does not decode ahead is decoded again, and its error told.
    EXPECT_EQ(ErrorOf(QStringLiteral("no_such_picture")), missingError);
    EXPECT_NE(missingError, "no error");
    const PicturesAhead::Counts counts = ahead.Tally();
    // Each of the cases asked three times (Find and LoadPicture twice).
    EXPECT_EQ(counts.found, 12);
    EXPECT_EQ(counts.missed, 4);  // title_end three times, no_such_picture once
}

TEST(PicturesAhead, ForgottenPicturesAreDecodedAgainAndTheUnaskedCounted) {
    PicturesAhead ahead({"balls", "backdrop", "menu_open"});
    // Decoded last: the two before it are done by then.
    const QImage icon = LoadPicture(QStringLiteral("menu_open"));
    ahead.Forget();
    EXPECT_EQ(ahead.Tally().neverAsked, 2);
    EXPECT_FALSE(ahead.Find(QStringLiteral("backdrop")).has_value());
    EXPECT_EQ(LoadPicture(QStringLiteral("backdrop")), DecodeEmbeddedPicture(QStringLiteral("backdrop")));
    EXPECT_EQ(icon, DecodeEmbeddedPicture(QStringLiteral("menu_open"))) << "what was taken stays whole";
    const PicturesAhead::Counts counts = ahead.Tally();
    EXPECT_EQ(counts.found, 1);
    EXPECT_EQ(counts.missed, 0) << "nothing is counted once forgotten";
}

TEST(PicturesAhead, EndsAtOnceWhileDecodingAndCallersOnOtherThreadsGetWholePictures) {
    std::vector<std::string> names{"balls"};
    for (int i = 0; i < 60; ++i) names.push_back(i % 2 == 0 ? "backdrop" : "balls");
    const QImage balls = DecodeEmbeddedPicture(QStringLiteral("balls"));
    {
        PicturesAhead ahead({"balls", "backdrop", "counter_plates", "next_figure"});
        std::vector<std::thread> callers;
        std::vector<QImage> got(4);
        for (std::size_t i = 0; i < got.size(); ++i)
            callers.emplace_back([&got, i] { got[i] = LoadPicture(QStringLiteral("balls")); });
        for (std::thread& caller : callers) caller.join();
        for (const QImage& image : got) EXPECT_EQ(image, balls);
    }
    EXPECT_EQ(CurrentPicturesAhead(), nullptr);
    // Made and dropped at once: the thread stops after the picture it decodes.
    for (int round = 0; round < 20; ++round) PicturesAhead dropped(names);
    EXPECT_EQ(CurrentPicturesAhead(), nullptr);
    EXPECT_EQ(LoadPicture(QStringLiteral("balls")), balls);
}

}  // namespace
}  // namespace pelm
