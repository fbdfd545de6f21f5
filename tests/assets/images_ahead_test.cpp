// Pictures made ahead on their own thread: Find gives what the make gives,
// waits for one still being made, counts what it did not hold or could not
// make, gives nothing once forgotten, and the thread ends at once with the
// object, however much is left to make.
#include "assets/images_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "assets/pictures.h"

namespace pelm {
namespace {

// The embedded pictures, as the window decodes them (a missing one throws).
const ImagesAhead::Make Decode = [](const QString& name) { return LoadPicture(name); };

TEST(ImagesAhead, GivesWhatItsMakeGivesAndCountsWhatItHadNot) {
    ImagesAhead ahead({"backdrop", "balls", "menu_exit", "no_such_picture", "balls"}, Decode);
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"balls", true},     {"menu_exit", true}, {"balls", true},
                 {"backdrop", true},  {"title_end", false} /* not listed */,
                 {"no_such_picture", false} /* its make threw */};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const std::optional<QImage> made = ahead.Find(name);
        ASSERT_EQ(made.has_value(), c.found);
        if (made) {
            EXPECT_EQ(*made, LoadPicture(name));
        }
    }
    const ImagesAhead::Counts counts = ahead.Tally();
    EXPECT_EQ(counts.found, 4);
    EXPECT_EQ(counts.missed, 2);
}

TEST(ImagesAhead, ForgottenPicturesAreGoneAndTheUnaskedCounted) {
    ImagesAhead ahead({"balls", "backdrop", "menu_open"}, Decode);
    // Made last: the two before it are done by then.
    const std::optional<QImage> icon = ahead.Find(QStringLiteral("menu_open"));
    ASSERT_TRUE(icon.has_value());
    ahead.Forget();
    EXPECT_EQ(ahead.Tally().neverAsked, 2);
    EXPECT_FALSE(ahead.Find(QStringLiteral("backdrop")).has_value());
    EXPECT_EQ(*icon, LoadPicture(QStringLiteral("menu_open"))) << "what was taken stays whole";
    const ImagesAhead::Counts counts = ahead.Tally();
    EXPECT_EQ(counts.found, 1);
    EXPECT_EQ(counts.missed, 0) << "nothing is counted once forgotten";
}

TEST(ImagesAhead, EndsAtOnceWhileMakingAndCallersOnOtherThreadsGetWholePictures) {
    const QImage balls = LoadPicture(QStringLiteral("balls"));
    {
        ImagesAhead ahead({"balls", "backdrop", "counter_plates", "next_figure"}, Decode);
        std::vector<std::thread> callers;
        std::vector<std::optional<QImage>> got(4);
        for (std::size_t i = 0; i < got.size(); ++i)
            callers.emplace_back([&ahead, &got, i] { got[i] = ahead.Find(QStringLiteral("balls")); });
        for (std::thread& caller : callers) caller.join();
        for (const std::optional<QImage>& image : got) {
            ASSERT_TRUE(image.has_value());
            EXPECT_EQ(*image, balls);
        }
    }
    // Made and dropped at once: the thread stops after the picture it makes.
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) names.push_back(i % 2 == 0 ? "backdrop" : "balls" + std::to_string(i));
    for (int round = 0; round < 20; ++round) ImagesAhead dropped(names, Decode);
}

}  // namespace
}  // namespace pelm
