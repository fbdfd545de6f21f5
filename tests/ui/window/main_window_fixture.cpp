/*
 * Builds the main window in a temporary folder and drives it with no user present. MakeWindow
 * optionally writes the cursor file, then replaces the previous window with a new one; ShownWindow
 * goes through it, while OpenSettings takes a window already made. Message texts land in
 * CaughtMessages, which swaps a process-wide function for as long as it lives. File dialogs are
 * answered by a callback queued before the action that opens them.
 */
#include "tests/ui/window/main_window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QTimer>

#include <utility>
#include <vector>

#include "assets/ani_file.h"
#include "ui/window/flat_menu_style.h"
#include "ui/window/popup_menus.h"

namespace pelm::test {
namespace {

// The menus' own style, noting the text of every item it paints.
class ItemTextRecorder : public FlatMenuStyle {
public:
    // Mutable because drawControl is const yet has to append here.
    mutable std::vector<std::pair<QRect, QString>> items;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            element == CE_MenuItem && item != nullptr)
            items.emplace_back(item->rect, item->text);
        FlatMenuStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

// Call this before triggering the action: a modal dialog blocks its caller, so the queued callback
// runs inside the dialog's own event loop.
void ChooseInFileDialog(const QString& path, std::function<void(QFileDialog&)> look) {
    QTimer::singleShot(0, [path, look = std::move(look)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (look) look(*dialog);
        dialog->selectFile(path);
        // accept() is protected in QFileDialog, so it is invoked by name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

QMap<const QAction*, QString> ShownItems(QMenu* menu) {
    ItemTextRecorder recorder;
    QStyle* own = menu->style();
    menu->setStyle(&recorder);
    // Lays the items out first, so the rectangles painted by grab() equal those actionGeometry()
    // gives below.
    menu->adjustSize();
    (void)menu->grab();
    // The recorder is a local, so the menu must let go of it before returning.
    menu->setStyle(own);
    QMap<const QAction*, QString> shown;
    for (QAction* action : menu->actions())
        for (const auto& [rect, text] : recorder.items)
            if (!action->isSeparator() && rect == menu->actionGeometry(action)) shown[action] = text;
    return shown;
}

CaughtMessages::CaughtMessages() {
    // The handler captures this, which is why the object cannot be copied.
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

// `dir` must end with a slash, as Dir() does, since the name is simply appended.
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

// A file that cannot be opened reads the same as an empty one.
std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

void MainWindowTest::SetUp() { ASSERT_TRUE(dir_.isValid()); }

MainWindow& MainWindowTest::MakeWindow(bool withCursor) {
    if (withCursor) WriteCursorFile(Dir());
    // Assignment alone would construct the new window before destroying the old. References
    // returned earlier dangle from here.
    window_.reset();  // one window (and music player) at a time
    window_ = std::make_unique<MainWindow>(WindowSettings(Dir(), false));
    return *window_;
}

MainWindow& MainWindowTest::ShownWindow() {
    MainWindow& window = MakeWindow();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window;
}

QWidget& MainWindowTest::OpenSettings(MainWindow& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Menus().settings->trigger();
    QWidget* dialog = window.SettingsWindow();
    EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
    return *dialog;
}

}  // namespace pelm::test
