// A window made in a folder of its own, with the message boxes caught instead
// of shown, and no sound output.
#pragma once

#include <QFileDialog>
#include <QMap>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ui/window/error_report.h"
#include "ui/window/main_window.h"

namespace pelm::test {

// Collects the texts of the message boxes while it lives.
class CaughtMessages {
public:
    CaughtMessages();
    ~CaughtMessages();
    CaughtMessages(const CaughtMessages&) = delete;
    CaughtMessages& operator=(const CaughtMessages&) = delete;

    QStringList texts;
    // Runs inside each box, before it "closes".
    std::function<void()> whileOpen;

private:
    MessageBoxFunction previous_;
};

// A window's settings: its folder, and whether it opens the sound output.
MainWindow::Settings WindowSettings(const QString& appDir, bool openAudio);

// A valid ball cursor file in `dir`.
void WriteCursorFile(const QString& dir);
// Writes text as a file (ASCII content).
void WriteFile(const QString& path, const std::string& text);
std::string ReadFile(const QString& path);

// As soon as a file dialog opens (the next time the event loop runs): `look`
// sees it, then `path` is chosen in it and it is accepted.
void ChooseInFileDialog(const QString& path, std::function<void(QFileDialog&)> look = {});

// What each item of `menu` shows, as the menu hands it to its style to paint:
// the caption, then, after a tab, the key shown at the item's right edge.
QMap<const QAction*, QString> ShownItems(QMenu* menu);

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Makes the window; with a cursor file unless told otherwise.
    MainWindow& MakeWindow(bool withCursor = true);
    // Makes the window and shows it, waiting until it is on the screen.
    MainWindow& ShownWindow();
    // Shows `window` with its settings dialog open ("Настройки...").
    static QWidget& OpenSettings(MainWindow& window);
    QString Dir() const { return dir_.path() + QLatin1Char('/'); }

    QTemporaryDir dir_;
    CaughtMessages messages_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace pelm::test
