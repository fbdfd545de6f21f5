// The window's design: building its elements, placing them for its size, its
// own events (show, minimise and restore, close), and running a handler
// through the error report. The start-up sequence, the Host calls and the
// handlers live in the files named after them.
#include "ui/window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "assets/pictures.h"
#include "game/rounding.h"
#include "media/audio_device.h"
#include "media/effects.h"
#include "media/music_player.h"
#include "media/options.h"
#include "ui/window/chrome.h"
#include "ui/window/chrome_captions.h"
#include "ui/window/demo_watch.h"
#include "ui/window/error_report.h"
#include "ui/window/gamepad.h"
#include "ui/window/key_preview.h"
#include "ui/window/menu_point.h"
#include "ui/window/match_session.h"
#include "ui/window/match_view.h"
#include "ui/window/replay_viewer.h"
#include "ui/window/side_panel.h"
#include "ui/window/window_on_screen.h"
#include "ui/window/window_zoom.h"
#include "ui/render/paint_box.h"
#include "ui/records/records_panel.h"
#include "ui/render/shadow_label.h"

namespace pelm {
namespace {

// Sizes of the window's design, before start-up fits it to the playfield.
constexpr int DesignWidth = 499;
constexpr int DesignHeight = 585;

const QColor Silver(192, 192, 192);
const QColor WindowColour(0, 48, 0);
const QColor CounterText(0, 255, 0);
const QColor CounterShadow(48, 48, 144);

QWidget* MakePanel(const QString& name, QWidget* parent, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// A box for a chrome picture; the skin gives it its picture at start-up
// (MainWindow::ApplySkin), drawn for the zoom, so none is decoded twice.
PictureBox* MakePicture(const QString& name, QWidget* parent, bool stretch = false) {
    auto* box = new PictureBox(name, parent);
    box->SetStretch(stretch);
    return box;
}

QIcon MenuIcon(ChromePicture icon) { return QIcon(QPixmap::fromImage(LoadPicture(icon))); }

}  // namespace

MainWindow::MainWindow(Settings settings, std::optional<GameFiles> files)
    : settings_(std::move(settings)), files_(std::move(files)), game_(*this), steps_([this] {
          Handle([this] { game_.Step(); });
          // The tick that started the resolution ends only with it.
          if (!game_.Resolving()) tickTimer_.Release();
      }) {
    BuildDesign();
    WireHandlers();
    StartUp();
    NameForScreenReaders();
}

MainWindow::~MainWindow() {
    SetBeforeMessageBox(std::move(previousBeforeBox_));
    tickTimer_.SetEnabled(false);
    steps_.Cancel();
}

void MainWindow::BuildDesign() {
    setObjectName(QStringLiteral("window"));
    setWindowTitle(QCoreApplication::translate("MainWindow", "Шарики"));
    setWindowFlag(Qt::FramelessWindowHint);
    // Outside the rounded outline the window's pixels are see-through; start-up
    // clips the children that cover the corners to the outline.
    setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    setPalette(palette);

    // Every element stands on the stage (the window's whole area but in the full screen).
    stage_ = new QWidget(this);
    stage_->setObjectName(QStringLiteral("stage"));
    BuildTitleBar();
    screen_.leftBorder = MakePicture(QStringLiteral("leftBorder"), stage_, true);
    screen_.playfield = new PaintBox(stage_);
    screen_.playfield->setObjectName(QStringLiteral("playfield"));
    BuildSidePanel();
    BuildBottomBar();

    menus_ = std::make_unique<PopupMenus>(this, MenuIcon);
    dragger_ = new WindowDragger(this);
    for (QWidget* handle : {static_cast<QWidget*>(screen_.caption), static_cast<QWidget*>(screen_.titleFillerLeft), static_cast<QWidget*>(screen_.titleFillerRight),
                            static_cast<QWidget*>(screen_.bottomFiller)})
        dragger_->AddHandle(handle);

    // A saved game dropped on the window opens.
    setAcceptDrops(true);
    // Without a home page to visit, its item cannot be chosen.
    menus_->homePage->setEnabled(!settings_.homePage.isEmpty());

    playfieldWidth_ = DesignWidth - kLeftBorderWidth - kSidePanelWidth;
    resize(DesignWidth, DesignHeight);
    Relayout();
}

void MainWindow::BuildTitleBar() {
    screen_.titleBar = MakePanel(QStringLiteral("titleBar"), stage_, Silver);
    screen_.badge = MakePicture(QStringLiteral("badge"), screen_.titleBar);
    screen_.titleFillerLeft = MakePicture(QStringLiteral("titleFillerLeft"), screen_.titleBar, true);
    screen_.caption = MakePicture(QStringLiteral("caption"), screen_.titleBar);
    screen_.titleFillerRight = MakePicture(QStringLiteral("titleFillerRight"), screen_.titleBar, true);
    screen_.titleEnd = MakePicture(QStringLiteral("titleEnd"), screen_.titleBar);
    screen_.minimiseButton = MakePicture(QStringLiteral("minimiseButton"), screen_.titleBar);
    screen_.closeButton = MakePicture(QStringLiteral("closeButton"), screen_.titleBar);
}

void MainWindow::BuildSidePanel() {
    screen_.sidePanel = MakePanel(QStringLiteral("sidePanel"), stage_, Silver);
    const SidePanelParts parts = MakeSidePanel(screen_.sidePanel);
    screen_.counterPlates = parts.counterPlates;
    screen_.ballKey = parts.ballKey;
    screen_.sideFiller = parts.sideFiller;
    screen_.nextRail = parts.nextRail;
    screen_.nextFrame = parts.nextFrame;
    screen_.sideFoot = parts.sideFoot;
    screen_.preview = parts.preview;
    counters_ = parts.counters;
    for (ShadowLabel* label : counters_) label->setColours(CounterText, CounterShadow);
    screen_.bestScoreCounter = counters_[0];
    screen_.levelCounter = counters_[1];
    screen_.bombsCounter = counters_[2];
    screen_.scoreCounter = counters_[3];
}

void MainWindow::BuildBottomBar() {
    screen_.bottomBar = MakePanel(QStringLiteral("bottomBar"), stage_, Silver);
    screen_.bottomEnd = MakePicture(QStringLiteral("bottomEnd"), screen_.bottomBar);
    screen_.bottomFiller = MakePicture(QStringLiteral("bottomFiller"), screen_.bottomBar, true);
    screen_.nameplate = MakePicture(QStringLiteral("nameplate"), screen_.bottomBar);
    screen_.gameMenuButton = MakePicture(QStringLiteral("gameMenuButton"), screen_.bottomBar);
    screen_.pauseButton = MakePicture(QStringLiteral("pauseButton"), screen_.bottomBar);
    screen_.optionsMenuButton = MakePicture(QStringLiteral("optionsMenuButton"), screen_.bottomBar);
    screen_.helpMenuButton = MakePicture(QStringLiteral("helpMenuButton"), screen_.bottomBar);
}

void MainWindow::WireHandlers() {
    // Where the window really is, for its menus and dialogs.
    onScreen_ = new WindowOnScreen(this);
    // A message box over the shown window (an error, "Нет сохранённой игры")
    // pauses a running game, as the window's own dialogs do; it stays paused.
    previousBeforeBox_ = SetBeforeMessageBox([this] {
        if (!isVisible()) return;
        PauseIfRunning();
        RefreshView();
    });
    // The timer, the resolution's steps and the drawing surfaces.
    tickTimer_.SetHandler([this] { OnTick(); });
    screen_.playfield->SetPartialComposer([this] { return painter_->PaintField(ShownState(), padCursor_); });
    screen_.preview->SetPartialComposer([this] { return painter_->PaintPreview(ShownState()); });
    // The player: chrome buttons, the playfield's mouse, the keys.
    screen_.closeButton->SetOnClick([this] { OnCloseButton(); });
    screen_.minimiseButton->SetOnClick([this] { OnMinimiseButton(); });
    screen_.gameMenuButton->SetOnClick([this] { OnGameMenuButton(); });
    screen_.pauseButton->SetOnClick([this] { OnPauseButton(); });
    screen_.optionsMenuButton->SetOnClick([this] { OnOptionsMenuButton(); });
    screen_.helpMenuButton->SetOnClick([this] { OnHelpMenuButton(); });
    screen_.playfield->SetOnPress([this](int x, int y) { OnPlayfieldPress(x, y); });
    screen_.playfield->SetOnMove([this](int x, int y) { OnPlayfieldHover(x, y); });
    // A bound key goes straight to the rules' handler.
    keyPreview_ = std::make_unique<KeyPreview>(this, bindings_, std::bind_front(&MainWindow::OnPlayerAction, this));
    gamepad_ =
        std::make_unique<Gamepad>([this](PadAction action) { OnGamepad(action); }, Gamepad::KeyboardRepeat());
    // The menus and the records panel.
    connect(menus_->newGame, &QAction::triggered, this, [this] { OnNewGame(); });
    connect(menus_->openGame, &QAction::triggered, this, [this] { OnOpenGame(); });
    connect(menus_->openFile, &QAction::triggered, this, [this] { OnOpenFile(); });
    connect(menus_->saveGame, &QAction::triggered, this, [this] { OnSaveGame(); });
    connect(menus_->exit, &QAction::triggered, this, [this] { OnExit(); });
    connect(menus_->records, &QAction::triggered, this, [this] { OnShowRecords(); });
    connect(menus_->saveGameAs, &QAction::triggered, this, [this] { OnSaveGameAs(); });
    connect(menus_->watchLastGame, &QAction::triggered, this, [this] { OnWatchLastGame(); });
    connect(menus_->saveReplayAs, &QAction::triggered, this, [this] { OnSaveReplayAs(); });
    connect(menus_->playSameBalls, &QAction::triggered, this, [this] { OnPlaySameBalls(); });
    connect(menus_->showDemo, &QAction::triggered, this, [this] { OnShowDemo(); });
    connect(menus_->playTogether, &QAction::triggered, this, [this] { OnPlayTogether(); });
    connect(menus_->leaveMatch, &QAction::triggered, this, [this] { Handle([this] { LeaveMatch(); }); });
    HoldMatchForMenus();
    connect(menus_->settings, &QAction::triggered, this, [this] { OnSettings(); });
    connect(menus_->helpContents, &QAction::triggered, this, [this] { OnHelpContents(); });
    connect(menus_->about, &QAction::triggered, this, [this] { OnAbout(); });
    connect(menus_->homePage, &QAction::triggered, this, [this] { OnVisitHomePage(); });
    for (const OptionRow& row : kOptionTable)
        if (QAction* item = MenuSwitch(row.option))
            connect(item, &QAction::triggered, this, [this, option = row.option] { OnMenuSwitch(option); });
    for (size_t i = 0; i < kBallLooks.size(); ++i)
        connect(menus_->lookItems[i], &QAction::triggered, this, [this, look = kBallLooks[i]] { SetBallLook(look); });
    for (size_t i = 0; i < kSkins.size(); ++i)
        connect(menus_->skinItems[i], &QAction::triggered, this, [this, skin = kSkins[i]] { SetSkin(skin); });
    BindShortcuts();
    WatchForDemo();
}

void MainWindow::Post(std::function<void()> task) {
    // Another thread's news (the end of a track) runs as a handler of its own.
    QMetaObject::invokeMethod(
        this, [this, task = std::move(task)] { Handle(task); }, Qt::QueuedConnection);
}

void MainWindow::Relayout() {
    // The design's lengths at the zoom shown, edges floored (window_zoom.h).
    const int zoom = zoom_;
    const auto z = [zoom](int length) { return ZoomedLength(length, zoom); };
    // The stage fills the window, or stands in its middle in the full screen.
    if (fullScreen_)
        stage_->move((width() - stage_->width()) / 2, (height() - stage_->height()) / 2);
    else
        stage_->setGeometry(rect());
    const int w = stage_->width();
    const int h = stage_->height();
    const int top = z(kTopBarHeight);
    const int bottom = z(kBottomBarHeight);
    const int left = z(kLeftBorderWidth);
    const int middle = h - top - bottom;

    screen_.titleBar->setGeometry(0, 0, w, top);
    screen_.badge->setGeometry(0, 0, z(31), top);
    screen_.titleFillerLeft->setGeometry(z(31), 0, titleFillerWidth_, top);
    screen_.caption->setGeometry(screen_.titleFillerLeft->geometry().right() + 1, 0, z(54), top);
    screen_.closeButton->setGeometry(w - z(17), 0, z(17), top);
    screen_.minimiseButton->setGeometry(w - z(34), 0, z(34) - z(17), top);
    screen_.titleEnd->setGeometry(w - z(44), 0, z(44) - z(34), top);
    const int fillerLeft = screen_.caption->geometry().right() + 1;
    screen_.titleFillerRight->setGeometry(fillerLeft, 0, std::max(0, screen_.titleEnd->x() - fillerLeft), top);

    // A match's two wells take the whole width between the bars.
    if (matchView_ != nullptr) matchView_->setGeometry(0, top, w, middle);
    screen_.leftBorder->setGeometry(0, top, left, middle);
    screen_.playfield->setGeometry(left, top, playfieldWidth_, middle);
    const int panelLeft = left + playfieldWidth_;
    screen_.sidePanel->setGeometry(panelLeft, top, z(kSidePanelWidth), middle);
    // The preview one cell wide.
    const QSize previewSize = painter_ ? painter_->PreviewArea() : QSize(z(33), z(FieldPainter::PreviewHeight));
    PlaceSidePanel({screen_.sidePanel, screen_.counterPlates, screen_.ballKey, screen_.sideFiller, screen_.nextRail,
                    screen_.nextFrame, screen_.sideFoot, screen_.preview, counters_},
                   zoom, previewSize);

    screen_.bottomBar->setGeometry(0, h - bottom, w, bottom);
    screen_.bottomEnd->setGeometry(0, 0, z(19), bottom);
    screen_.nameplate->setGeometry(w - z(154), 0, z(154), bottom);
    screen_.bottomFiller->setGeometry(z(19), 0, std::max(0, screen_.nameplate->x() - z(19)), bottom);
    screen_.gameMenuButton->setGeometry(ZoomedRect({32, 0, 35, 36}, zoom));
    screen_.pauseButton->setGeometry(ZoomedRect({66, 0, 36, 36}, zoom));
    screen_.optionsMenuButton->setGeometry(ZoomedRect({102, 0, 37, 36}, zoom));
    screen_.helpMenuButton->setGeometry(ZoomedRect({140, 0, 46, 36}, zoom));
}

void MainWindow::FitToZoom() {
    const auto z = [zoom = zoom_](int length) { return ZoomedLength(length, zoom); };
    // A playfield of ColCount x RowCount cells of the painter's sheet, the chrome around it.
    const int cell = painter_->CellSize();
    playfieldWidth_ = cell * ColCount;
    const int single = z(kLeftBorderWidth) + playfieldWidth_ + z(kSidePanelWidth);
    // A match stands two of them either side of its strip.
    const QSize size(matchView_ != nullptr ? 2 * single + z(kMatchMiddleWidth) : single,
                     z(kTopBarHeight) + cell * RowCount + z(kBottomBarHeight));
    stage_->resize(size);
    // The rounded outline.
    const QRegion outline = RoundedWindowRegion(size, z(22));
    if (!fullScreen_) {
        setMask(outline);
        // The window has this one size: told to the window manager as equal
        // minimum and maximum sizes, a tiling manager floats it and maximising is
        // refused, instead of stretching it past what is drawn.
        setFixedSize(size);
    }
    // The caption picture in the middle of the title bar.
    titleFillerWidth_ = static_cast<int>(RoundHalfEven((size.width() - z(54)) / 2.0)) - z(31);
    Relayout();
    // The title and bottom bars cover the corners: their painting stops at
    // the rounded outline, which the see-through window shows as its shape.
    for (QWidget* bar : {screen_.titleBar, screen_.bottomBar}) ClipToOutline(bar, outline);
    // The records panel lies exactly over the playfield.
    if (screen_.recordsPanel != nullptr) PlaceRecords();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
    KeepHeldPlace();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous() || audioStarted_) return;
    audioStarted_ = true;
    // Centred on the screen, where the window system lets a window place itself.
    if (QScreen* screen = this->screen(); screen && !OnWayland()) move(screen->geometry().center() - rect().center());
    OpenDevicesAfterFirstFrame();
    // The saved game named on the command line, once the game is on the screen.
    if (!settings_.openFile.empty()) QTimer::singleShot(0, this, [this] { OpenGameFile(settings_.openFile); });
    // The computer's game: at once for --demo, else after the idle wait.
    if (settings_.startDemo)
        QTimer::singleShot(0, this, [this] { OnShowDemo(); });
    else
        demoWatch_->BeginIdleWait(settings_.demoIdleMs);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        // Wayland never tells a window that it was restored: a minimised
        // window that becomes active again has been restored.
        if (minimised_ && isActiveWindow()) NoticeRestore();
        // Another window took the focus: a running game pauses if the player asked for it.
        else if (!isActiveWindow() && options_ && options_->Get<bool>(Option::PauseOnFocusLoss))
            Handle([this] { PauseIfRunning(); });
        return;
    }
    if (event->type() != QEvent::WindowStateChange) return;
    KeepHeldPlace();
    const bool minimised = windowState().testFlag(Qt::WindowMinimized);
    if (minimised && !minimised_) {
        minimised_ = true;
        OnMinimised();
    } else if (!minimised && minimised_ && !OnWayland()) {
        // On Wayland the minimised state is dropped at the compositor's next
        // configure while the window is still hidden: only activation counts.
        NoticeRestore();
    }
}

void MainWindow::NoticeRestore() {
    minimised_ = false;
    if (windowState().testFlag(Qt::WindowMinimized)) setWindowState(windowState() & ~Qt::WindowMinimized);
    OnRestored();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    SaveOnClose();
    // The window closes even when the records could not be written: the
    // player has seen why, and a window that cannot be closed is worse.
    event->accept();
}

void MainWindow::Handle(const std::function<void()>& handler) {
    RunHandler(handler);
    RefreshView();
    UpdatePadPolling();
}

void MainWindow::RefreshView() {
    const GameState& state = ShownState();
    // While a replay's columns are raced, the replay's score is the one to beat.
    const bool racing = raceScore_ && !viewer_ && !demo_;
    // The computer's game is measured against the player's best score.
    const int64_t best = racing ? *raceScore_ : demo_ ? game_.State().BestScore : state.BestScore;
    screen_.bestScoreCounter->setText(QString::number(best));
    screen_.levelCounter->setText(QString::number(state.Level));
    screen_.bombsCounter->setText(QString::number(state.Bombs));
    screen_.scoreCounter->setText(QString::number(state.Score));
    // Screen readers read a counter as its caption and number.
    static const std::array<const char*, 4> captions{
        QT_TRANSLATE_NOOP("MainWindow", "Рекорд: %1"), QT_TRANSLATE_NOOP("MainWindow", "Уровень: %1"),
        QT_TRANSLATE_NOOP("MainWindow", "Бомбы: %1"), QT_TRANSLATE_NOOP("MainWindow", "Очки: %1")};
    for (size_t i = 0; i < counters_.size(); ++i)
        counters_[i]->setAccessibleName(QCoreApplication::translate("MainWindow", captions[i]).arg(counters_[i]->text()));
    if (racing)
        screen_.bestScoreCounter->setAccessibleName(
            QCoreApplication::translate("MainWindow", "Счёт повтора, который нужно побить: %1")
                .arg(screen_.bestScoreCounter->text()));
    // The red lamp: paused by the player (also behind a suspension or after the game's end);
    // in a match, the match's pause.
    const bool paused = match_ ? match_->PlayerPaused() : state.Paused;
    if (paused != lampRedShown_) {
        lampRedShown_ = paused;
        screen_.gameMenuButton->SetPicture(lampRedShown_ ? lampRed_ : lampGreen_);
        screen_.gameMenuButton->setAccessibleDescription(lampRedShown_
                                              ? QCoreApplication::translate("MainWindow", "Меню игры; игра на паузе")
                                              : QCoreApplication::translate("MainWindow", "Меню игры; игра идёт"));
        // The well shows "Пауза" over the board while paused.
        if (painter_ && !match_) PaintField();
    }
}

void MainWindow::NameForScreenReaders() {
    setAccessibleName(QCoreApplication::translate("MainWindow", "Шарики"));
    const struct {
        QWidget* widget;
        const char* name;
        const char* description;
    } elements[] = {
        {screen_.closeButton, QT_TRANSLATE_NOOP("MainWindow", "Закрыть"), QT_TRANSLATE_NOOP("MainWindow", "Закрыть игру")},
        {screen_.minimiseButton, QT_TRANSLATE_NOOP("MainWindow", "Свернуть"),
         QT_TRANSLATE_NOOP("MainWindow", "Свернуть окно; игра встаёт на паузу")},
        {screen_.gameMenuButton, QT_TRANSLATE_NOOP("MainWindow", "Игра"), QT_TRANSLATE_NOOP("MainWindow", "Меню игры; игра идёт")},
        {screen_.pauseButton, QT_TRANSLATE_NOOP("MainWindow", "Пауза"),
         QT_TRANSLATE_NOOP("MainWindow", "Пауза и продолжение игры (P, Esc)")},
        {screen_.optionsMenuButton, QT_TRANSLATE_NOOP("MainWindow", "Опции"),
         QT_TRANSLATE_NOOP("MainWindow", "Меню настроек, звука, музыки и рекордов")},
        {screen_.helpMenuButton, QT_TRANSLATE_NOOP("MainWindow", "Помощь"), QT_TRANSLATE_NOOP("MainWindow", "Меню справки")},
        {screen_.playfield, QT_TRANSLATE_NOOP("MainWindow", "Стакан"),
         QT_TRANSLATE_NOOP("MainWindow", "Игровое поле; щелчок по шарику бросает бомбу")},
        {screen_.preview, QT_TRANSLATE_NOOP("MainWindow", "Следующая фигура"),
         QT_TRANSLATE_NOOP("MainWindow", "Столбик, который упадёт следующим")},
        {menus_->gameMenu, QT_TRANSLATE_NOOP("MainWindow", "Игра"), QT_TRANSLATE_NOOP("MainWindow", "Меню игры")},
        {menus_->optionsMenu, QT_TRANSLATE_NOOP("MainWindow", "Опции"), QT_TRANSLATE_NOOP("MainWindow", "Меню опций")},
        {menus_->helpMenu, QT_TRANSLATE_NOOP("MainWindow", "Помощь"), QT_TRANSLATE_NOOP("MainWindow", "Меню справки")},
    };
    for (const auto& element : elements) {
        element.widget->setAccessibleName(QCoreApplication::translate("MainWindow", element.name));
        element.widget->setAccessibleDescription(QCoreApplication::translate("MainWindow", element.description));
    }
}

QPoint MainWindow::MenuPointFor(const PictureBox* button) const {
    return PopupMenuPoint(onScreen_->OnScreen(button->mapTo(this, QPoint(0, 0))), button->height());
}

}  // namespace pelm
