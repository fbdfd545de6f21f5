// The zoom ("Масштаб") and the full screen: the window shown at 100, 150, 200
// or 300 %, its pictures drawn for the zoom (each zoom's set decoded the first
// time it is shown), and F11's full screen with the game centred on black.
#include "ui/window/main_window.h"
#include "ui/window/match_session.h"

#include <QComboBox>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QStandardItemModel>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

#include "assets/pictures.h"
#include "media/options.h"
#include "ui/render/paint_box.h"
#include "ui/window/chrome.h"
#include "ui/window/settings_dialog.h"
#include "ui/window/window_zoom.h"

namespace pelm {
namespace {

// The stored zoom in percent.
int StoredZoom(const OptionSwitches& options) {
    const auto index =
        static_cast<size_t>(std::clamp(options.Get<int>(Option::Zoom), 0, static_cast<int>(kZooms.size()) - 1));
    return kZooms.at(index);
}

int IndexOfZoom(int zoomPercent) {
    const auto at = std::find(kZooms.begin(), kZooms.end(), zoomPercent);
    return at == kZooms.end() ? 0 : static_cast<int>(at - kZooms.begin());
}

}  // namespace

QImage MainWindow::LoadZoomed(const std::string& name) const {
    return LoadPicture(QString::fromStdString(ZoomedPictureName(name, zoom_)));
}

int MainWindow::LargestZoom() const {
    const QScreen* shown = screen();
    return shown != nullptr ? LargestZoomFitting(shown->availableGeometry().size(), match_ != nullptr) : kBaseZoom;
}

int MainWindow::ZoomToShow() const {
    const QScreen* shown = screen();
    if (fullScreen_ && shown != nullptr) return LargestZoomFitting(shown->geometry().size(), match_ != nullptr);
    return std::min(StoredZoom(*options_), LargestZoom());
}

void MainWindow::StepZoom(int step) {
    const int from = fullScreen_ ? StoredZoom(*options_) : zoom_;
    const int to = step == 0 ? kBaseZoom : pelm::StepZoom(from, step);
    // A zoom the screen cannot hold is refused.
    if (to > LargestZoom()) return;
    SetOption(Option::Zoom, IndexOfZoom(to));
}

void MainWindow::ApplyZoom(int zoomPercent) {
    zoom_ = zoomPercent;
    // Every chrome picture of the skin, the lamps and the ball key, drawn for the zoom.
    ApplySkin(skin_);
    painter_.emplace(SheetOf(ballLook_), LoadZoomed("backdrop"), zoom_);
    painter_->SetLandingGuide(options_->Get<bool>(Option::LandingGuide));
    ColourPausePlate();
    screen_.playfield->SetImage(&painter_->FieldBuffer());
    screen_.preview->SetImage(&painter_->PreviewBuffer());
    FitToZoom();
    KeepOnScreen();
    screen_.playfield->ShowNow();
    screen_.preview->ShowNow();
    update();
}

void MainWindow::KeepOnScreen() {
    // A window grown past the screen's free area moves back into it (where
    // the window system lets a window place itself).
    const QScreen* shown = screen();
    if (fullScreen_ || !isVisible() || shown == nullptr || OnWayland()) return;
    const QRect free = shown->availableGeometry();
    const QRect frame = frameGeometry();
    const int x = std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width()));
    const int y = std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top()) move(pos() + QPoint(x - frame.left(), y - frame.top()));
}

void MainWindow::ToggleFullScreen() {
    if (!fullScreen_) {
        placeBeforeFullScreen_ = pos();
        fullScreen_ = true;
        // The one size is the normal window's; the full screen takes the screen's.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        clearMask();
        const QScreen* shown = screen();
        ApplyZoom(shown != nullptr ? LargestZoomFitting(shown->geometry().size(), match_ != nullptr) : zoom_);
        showFullScreen();
    } else {
        fullScreen_ = false;
        showNormal();
        // Back to the player's zoom (as the screen holds it) and place.
        ApplyZoom(ZoomToShow());
        HoldPlace(placeBeforeFullScreen_);
    }
    Relayout();
}

void MainWindow::HoldPlace(QPoint place) {
    heldPlace_ = place;
    move(place);
    // For a moment the window keeps to its place against the window
    // manager's own placing (a Wayland compositor places windows itself).
    placeTries_ = OnWayland() ? 0 : 3;
    QTimer::singleShot(1500, this, [this] { placeTries_ = 0; });
    QTimer::singleShot(300, this, [this] {
        if (placeTries_ > 0 && !fullScreen_) {
            move(heldPlace_ + QPoint(1, 0));
            move(heldPlace_);
        }
    });
}

void MainWindow::KeepHeldPlace() {
    if (fullScreen_ || placeTries_ <= 0 || windowState().testFlag(Qt::WindowFullScreen)) return;
    // The player drags the window (a button is held): the place is theirs now.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        placeTries_ = 0;
        return;
    }
    if (pos() == heldPlace_) return;
    --placeTries_;
    move(heldPlace_);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    KeepHeldPlace();
}

void MainWindow::OnEscape() {
    if (fullScreen_)
        Handle([this] { ToggleFullScreen(); });
    else if (match_)
        Handle([this] {
            if (match_->Standing()) LeaveMatch();
            else match_->SetPlayerPaused(true);
        });
    else
        OnPauseButton();
}

void MainWindow::GreyZoomsBeyondScreen() {
    auto* dialog = static_cast<SettingsDialog*>(settingsDialog_);
    QComboBox* combo = dialog != nullptr ? dialog->ComboBox(Option::Zoom) : nullptr;
    auto* items = combo != nullptr ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
    if (items == nullptr) return;
    const int largest = LargestZoom();
    for (size_t i = 0; i < kZooms.size(); ++i)
        if (QStandardItem* item = items->item(static_cast<int>(i))) item->setEnabled(kZooms[i] <= largest);
}

void MainWindow::paintEvent(QPaintEvent* event) {
    // Only the full screen shows the window beyond the stage: black.
    if (!fullScreen_) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
}

}  // namespace pelm
