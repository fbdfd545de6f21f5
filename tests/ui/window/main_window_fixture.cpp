#include "tests/ui/window/main_window_fixture.h"

#include <QFile>
#include <QImage>

#include "assets/ani_file.h"

namespace pelm::test {

CaughtMessages::CaughtMessages() {
    previous_ = SetMessageBoxFunction([this](const QString& text) {
        texts.push_back(text);
        if (whileOpen) whileOpen();
    });
}

CaughtMessages::~CaughtMessages() { SetMessageBoxFunction(previous_); }

MainWindow::Settings WindowSettings(const QString& appDir, bool openAudio) {
    MainWindow::Settings settings;
    settings.appDir = appDir;
    settings.openAudio = openAudio;
    return settings;
}

void WriteCursorFile(const QString& dir) {
    AniCursor cursor;
    QImage frame(32, 32, QImage::Format_ARGB32);
    frame.fill(QColor(200, 40, 40));
    cursor.frames = {frame, frame};
    cursor.jiffies = {10, 10};
    cursor.hotspot = QPoint(16, 16);
    QFile file(dir + QStringLiteral("cur.ani"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteAni(cursor));
}

void WriteFile(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

void MainWindowTest::SetUp() { ASSERT_TRUE(dir_.isValid()); }

MainWindow& MainWindowTest::MakeForm(bool withCursor) {
    if (withCursor) WriteCursorFile(Dir());
    form_.reset();  // one window (and music player) at a time
    form_ = std::make_unique<MainWindow>(WindowSettings(Dir(), false));
    return *form_;
}

}  // namespace pelm::test
