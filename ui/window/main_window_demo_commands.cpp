// The computer's game in the window: "Показать игру компьютера" in the game
// menu, `--demo`, and the start after a minute untouched since start-up show
// the master playing over the game in play, which waits paused as under a
// replay. A plate at the foot of the well says whose game it is; any key, a
// click on the well or the side panel, or a gamepad button leaves it, and
// that press does nothing else. The menus still open, and the window still
// drags by its bars.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include "assets/zooms.h"
#include "ui/records/records_panel.h"
#include "ui/render/paint_box.h"
#include "ui/window/chrome.h"
#include "ui/window/demo_viewer.h"
#include "ui/window/demo_watch.h"
#include "ui/window/key_preview.h"
#include "ui/window/main_window.h"
#include "ui/window/modifier_keys.h"

namespace pelm {

void MainWindow::WatchForDemo() {
    demoWatch_ = new DemoWatch(
        this, [this] { return StartDemoWhenIdle(); }, [this](QWidget* pressed) { return DemoPress(pressed); });
}

void MainWindow::OnShowDemo() {
    Handle([this] { StartDemo(); });
}

bool MainWindow::StartDemoWhenIdle() {
    // Not behind a dialog or a menu, nor in a window nobody sees.
    if (!isVisible() || minimised_ || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return false;
    if (!viewer_ && !demo_ && !match_) Handle([this] { StartDemo(); });
    return true;
}

void MainWindow::StartDemo() {
    // One game shown over the game in play at a time: a replay gives way.
    LeaveReplay();
    PauseIfRunning();
    // The records panel covers the well: it steps aside while the demo plays.
    if (RecordsShown()) {
        screen_.recordsPanel->hide();
        recordsBehindReplay_ = true;
    }
    demo_.reset();
    demo_ = std::make_unique<DemoViewer>(settings_.demo, ClockTimeOfDayMs(), *this, [this] { ShowDemoState(); });
    if (demoPlate_ == nullptr) {
        demoPlate_ = new QLabel(screen_.playfield);
        demoPlate_->setObjectName(QStringLiteral("demoPlate"));
        demoPlate_->setAlignment(Qt::AlignCenter);
        // See-through, so the well's bottom row still shows under it.
        demoPlate_->setAutoFillBackground(true);
        QPalette palette = demoPlate_->palette();
        palette.setColor(QPalette::Window, QColor(16, 24, 48, 170));
        palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
        demoPlate_->setPalette(palette);
    }
    demoPlate_->setText(QCoreApplication::translate("MainWindow", "Игра компьютера. Нажмите любую клавишу"));
    demoPlate_->show();
    // Any key leaves the demo, and reaches neither a command nor the game.
    // Shift, Ctrl, Alt and the like alone are half of a key: Ctrl+N leaves
    // the demo as one press, and Alt+Tab to another window leaves it playing.
    keyPreview_->Intercept([this](const QKeyEvent& key) {
        if (IsModifierKey(key.key())) return false;
        Handle([this] { LeaveDemo(); });
        return true;
    });
    PaintField();
    PaintPreview();
    ShowDemoState();
}

void MainWindow::LeaveDemo() {
    if (!demo_) return;
    demo_.reset();
    keyPreview_->Intercept(nullptr);
    if (demoPlate_ != nullptr) demoPlate_->hide();
    ShowGameInPlayAgain();
}

bool MainWindow::DemoPress(QWidget* pressed) {
    if (!demo_) return false;
    // The well, the side panel and the pause button leave the demo; the bars'
    // menus, buttons and drag handles do as they always do.
    for (QWidget* area : {static_cast<QWidget*>(screen_.playfield), screen_.sidePanel,
                          static_cast<QWidget*>(screen_.leftBorder), static_cast<QWidget*>(screen_.pauseButton)}) {
        if (pressed == area || area->isAncestorOf(pressed)) {
            Handle([this] { LeaveDemo(); });
            return true;
        }
    }
    return false;
}

void MainWindow::ShowDemoState() {
    if (!demo_) return;
    RefreshView();
    // One line at the foot of the well, as the replay's bar, at the zoom shown.
    const QRect field = screen_.playfield->rect();
    const int height = ZoomedLength(18, zoom_);
    demoPlate_->setGeometry(field.left(), field.bottom() + 1 - height, field.width(), height);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(ZoomedLength(11, zoom_));
    demoPlate_->setFont(font);
}

}  // namespace pelm
