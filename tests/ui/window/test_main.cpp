// The window's tests run with a QApplication on the offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // The names the program sets (ui/app/main.cpp): they differ, so a caption
    // made from the wrong one shows.
    QApplication::setApplicationName(QStringLiteral("pelm-balls"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pelm Balls"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
