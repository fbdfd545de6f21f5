// The program finds its cursor and its music beside the executable: the build
// must put them there, the same bytes as the generated ones.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "tests/assets/test_files.h"

namespace pelm {
namespace {

TEST(RuntimeFiles, CursorAndMusicLieBesideTheExecutable) {
    const QDir bin(QStringLiteral(PELM_RUNTIME_DIR));
    ASSERT_TRUE(QFileInfo(bin.filePath("cur.ani")).isFile());
    EXPECT_EQ(test::ReadFileBytes(bin.filePath("cur.ani")), test::ReadFileBytes(test::GeneratedPath("cur.ani")));

    const QDir generated(test::GeneratedPath("music"));
    const QStringList tracks = generated.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(tracks.isEmpty());
    const QDir music(bin.filePath("Music"));
    ASSERT_TRUE(music.exists());
    for (const QString& name : tracks) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(test::ReadFileBytes(music.filePath(name)), test::ReadFileBytes(generated.filePath(name)));
    }
}

}  // namespace
}  // namespace pelm
