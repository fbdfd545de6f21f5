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
#include "media/audio_device.h"
#include "media/effects.h"
#include "media/music_player.h"
#include "media/options.h"
#include "ui/window/chrome.h"
#include "ui/window/error_report.h"
#include "ui/window/gamepad.h"
#include "ui/window/key_preview.h"
#include "ui/window/menu_point.h"
#include "ui/window/replay_viewer.h"
#include "ui/window/window_on_screen.h"
#include "ui/render/paint_box.h"
#include "ui/records/records_panel.h"
#include "ui/render/shadow_label.h"

namespace pelm {
namespace {

// Sizes of the window's design, before start-up fits it to the playfield.
constexpr int DesignWidth = 499;
constexpr int DesignHeight = 585;
constexpr int TopBarHeight = 23;
constexpr int BottomBarHeight = 40;
constexpr int LeftBorderWidth = 20;
constexpr int DesignPanelWidth = 154;  // the side panel; the playfield takes the rest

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

PictureBox* MakePicture(const QString& name, QWidget* parent, ChromePicture picture, bool stretch = false) {
    auto* box = new PictureBox(name, parent);
    box->SetPicture(LoadPicture(picture));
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

    BuildTitleBar();
    screen_.leftBorder = MakePicture(QStringLiteral("leftBorder"), this, ChromePicture::LeftBorder, true);
    screen_.playfield = new PaintBox(this);
    screen_.playfield->setObjectName(QStringLiteral("playfield"));
    BuildSidePanel();
    BuildBottomBar();

    screen_.recordsPanel = new RecordsPanel(this);
    screen_.recordsPanel->setObjectName(QStringLiteral("recordsPanel"));
    screen_.recordsPanel->hide();
    menus_ = std::make_unique<PopupMenus>(this, MenuIcon);
    dragger_ = new WindowDragger(this);
    for (QWidget* handle : {static_cast<QWidget*>(screen_.caption), static_cast<QWidget*>(screen_.titleFillerLeft), static_cast<QWidget*>(screen_.titleFillerRight),
                            static_cast<QWidget*>(screen_.bottomFiller)})
        dragger_->AddHandle(handle);

    // A saved game dropped on the window opens.
    setAcceptDrops(true);
    // Without a home page to visit, its item cannot be chosen.
    menus_->homePage->setEnabled(!settings_.homePage.isEmpty());

    playfieldWidth_ = DesignWidth - LeftBorderWidth - DesignPanelWidth;
    resize(DesignWidth, DesignHeight);
    Relayout();
}

void MainWindow::BuildTitleBar() {
    screen_.titleBar = MakePanel(QStringLiteral("titleBar"), this, Silver);
    screen_.badge = MakePicture(QStringLiteral("badge"), screen_.titleBar, ChromePicture::TitleBadge);
    screen_.titleFillerLeft = MakePicture(QStringLiteral("titleFillerLeft"), screen_.titleBar, ChromePicture::TitleFiller, true);
    screen_.caption = MakePicture(QStringLiteral("caption"), screen_.titleBar, ChromePicture::TitleCaption);
    screen_.titleFillerRight = MakePicture(QStringLiteral("titleFillerRight"), screen_.titleBar, ChromePicture::TitleFiller, true);
    screen_.titleEnd = MakePicture(QStringLiteral("titleEnd"), screen_.titleBar, ChromePicture::TitleEnd);
    screen_.minimiseButton = MakePicture(QStringLiteral("minimiseButton"), screen_.titleBar, ChromePicture::MinimiseButton);
    screen_.closeButton = MakePicture(QStringLiteral("closeButton"), screen_.titleBar, ChromePicture::CloseButton);
}

void MainWindow::BuildSidePanel() {
    screen_.sidePanel = MakePanel(QStringLiteral("sidePanel"), this, Silver);
    screen_.counterPlates = MakePicture(QStringLiteral("counterPlates"), screen_.sidePanel, ChromePicture::CounterPlates);
    screen_.ballKey = MakePicture(QStringLiteral("ballKey"), screen_.sidePanel, ChromePicture::BallKey);
    screen_.sideFiller = MakePicture(QStringLiteral("sideFiller"), screen_.sidePanel, ChromePicture::PanelFiller, true);
    screen_.nextRail = MakePicture(QStringLiteral("nextRail"), screen_.sidePanel, ChromePicture::PanelRail);
    screen_.nextFrame = MakePicture(QStringLiteral("nextFrame"), screen_.sidePanel, ChromePicture::NextFigure);
    screen_.sideFoot = MakePicture(QStringLiteral("sideFoot"), screen_.sidePanel, ChromePicture::PanelFoot);
    screen_.preview = new PaintBox(screen_.sidePanel);
    screen_.preview->setObjectName(QStringLiteral("preview"));
    screen_.preview->setGeometry(60, 320, 33, 109);

    struct CounterDesign {
        const char* name;
        QRect box;
        const char* text;
    };
    const std::array<CounterDesign, 4> counterDesign{{
        {"bestScoreCounter", {88, 12, 45, 21}, "100"},
        {"levelCounter", {88, 52, 49, 21}, "1"},
        {"bombsCounter", {88, 92, 49, 21}, "3"},
        {"scoreCounter", {88, 132, 49, 21}, "0"},
    }};
    QFont counterFont(QStringLiteral("DejaVu Sans"));
    counterFont.setPixelSize(13);
    for (size_t i = 0; i < counterDesign.size(); ++i) {
        auto* label = new ShadowLabel(screen_.sidePanel);
        label->setObjectName(QString::fromLatin1(counterDesign[i].name));
        label->setGeometry(counterDesign[i].box);
        label->setFont(counterFont);
        label->setColours(CounterText, CounterShadow);
        label->setShadowOffset(-1, 1);  // one pixel to the lower left
        label->setAlignment(Qt::AlignCenter);
        label->setShrinkToFit(true);  // a hand-edited save may hold any number
        label->setText(QString::fromLatin1(counterDesign[i].text));
        counters_[i] = label;
    }
    screen_.bestScoreCounter = counters_[0];
    screen_.levelCounter = counters_[1];
    screen_.bombsCounter = counters_[2];
    screen_.scoreCounter = counters_[3];
}

void MainWindow::BuildBottomBar() {
    screen_.bottomBar = MakePanel(QStringLiteral("bottomBar"), this, Silver);
    screen_.bottomEnd = MakePicture(QStringLiteral("bottomEnd"), screen_.bottomBar, ChromePicture::BottomLeftEnd);
    screen_.bottomFiller = MakePicture(QStringLiteral("bottomFiller"), screen_.bottomBar, ChromePicture::BottomFiller, true);
    screen_.nameplate = MakePicture(QStringLiteral("nameplate"), screen_.bottomBar, ChromePicture::BottomNameplate);
    screen_.gameMenuButton = MakePicture(QStringLiteral("gameMenuButton"), screen_.bottomBar, ChromePicture::GameButton);
    screen_.gameMenuButton->setGeometry(32, 0, 35, 36);
    screen_.pauseButton = MakePicture(QStringLiteral("pauseButton"), screen_.bottomBar, ChromePicture::PauseButton);
    screen_.pauseButton->setGeometry(66, 0, 36, 36);
    screen_.optionsMenuButton = MakePicture(QStringLiteral("optionsMenuButton"), screen_.bottomBar, ChromePicture::OptionsButton);
    screen_.optionsMenuButton->setGeometry(102, 0, 37, 36);
    screen_.helpMenuButton = MakePicture(QStringLiteral("helpMenuButton"), screen_.bottomBar, ChromePicture::HelpButton);
    screen_.helpMenuButton->setGeometry(140, 0, 46, 36);
    lampGreen_ = LoadPicture(ChromePicture::LampGreen);
    lampRed_ = LoadPicture(ChromePicture::LampRed);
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
    connect(screen_.recordsPanel, &RecordsPanel::buttonActivated, this, [this] { OnNameConfirmed(); });
    connect(screen_.recordsPanel, &RecordsPanel::nameTextChanged, this, [this](const QString& text) { OnNameEdited(text); });
    BindShortcuts();
}

void MainWindow::Post(std::function<void()> task) {
    // Another thread's news (the end of a track) runs as a handler of its own.
    QMetaObject::invokeMethod(
        this, [this, task = std::move(task)] { Handle(task); }, Qt::QueuedConnection);
}

void MainWindow::Relayout() {
    const int w = width();
    const int h = height();
    const int middle = h - TopBarHeight - BottomBarHeight;

    screen_.titleBar->setGeometry(0, 0, w, TopBarHeight);
    screen_.badge->setGeometry(0, 0, 31, TopBarHeight);
    screen_.titleFillerLeft->setGeometry(31, 0, titleFillerWidth_, TopBarHeight);
    screen_.caption->setGeometry(screen_.titleFillerLeft->geometry().right() + 1, 0, 54, TopBarHeight);
    screen_.closeButton->setGeometry(w - 17, 0, 17, TopBarHeight);
    screen_.minimiseButton->setGeometry(w - 34, 0, 17, TopBarHeight);
    screen_.titleEnd->setGeometry(w - 44, 0, 10, TopBarHeight);
    const int fillerLeft = screen_.caption->geometry().right() + 1;
    screen_.titleFillerRight->setGeometry(fillerLeft, 0, std::max(0, screen_.titleEnd->x() - fillerLeft), TopBarHeight);

    screen_.leftBorder->setGeometry(0, TopBarHeight, LeftBorderWidth, middle);
    screen_.playfield->setGeometry(LeftBorderWidth, TopBarHeight, playfieldWidth_, middle);
    const int panelLeft = LeftBorderWidth + playfieldWidth_;
    screen_.sidePanel->setGeometry(panelLeft, TopBarHeight, std::max(0, w - panelLeft), middle);
    const int pw = screen_.sidePanel->width();
    screen_.counterPlates->setGeometry(0, 0, pw, 164);
    screen_.ballKey->setGeometry(0, 164, pw, 42);
    screen_.sideFoot->setGeometry(0, middle - 36, pw, 36);
    screen_.nextFrame->setGeometry(0, screen_.sideFoot->y() - 222, pw, 222);
    screen_.nextRail->setGeometry(0, screen_.nextFrame->y() - 25, pw, 25);
    screen_.sideFiller->setGeometry(0, 206, pw, std::max(0, screen_.nextRail->y() - 206));

    screen_.bottomBar->setGeometry(0, h - BottomBarHeight, w, BottomBarHeight);
    screen_.bottomEnd->setGeometry(0, 0, 19, BottomBarHeight);
    screen_.nameplate->setGeometry(w - 154, 0, 154, BottomBarHeight);
    screen_.bottomFiller->setGeometry(19, 0, std::max(0, screen_.nameplate->x() - 19), BottomBarHeight);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous() || audioStarted_) return;
    audioStarted_ = true;
    // Centred on the screen, where the window system lets a window place itself.
    if (QScreen* screen = this->screen(); screen && !OnWayland()) move(screen->geometry().center() - rect().center());
    if (settings_.openAudio) StartAudioAfterFirstFrame();
    // The saved game named on the command line, once the game is on the screen.
    if (!settings_.openFile.empty()) QTimer::singleShot(0, this, [this] { OpenGameFile(settings_.openFile); });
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
    screen_.bestScoreCounter->setText(QString::number(state.BestScore));
    screen_.levelCounter->setText(QString::number(state.Level));
    screen_.bombsCounter->setText(QString::number(state.Bombs));
    screen_.scoreCounter->setText(QString::number(state.Score));
    // Screen readers read a counter as its caption and number.
    static const std::array<const char*, 4> captions{
        QT_TRANSLATE_NOOP("MainWindow", "Рекорд: %1"), QT_TRANSLATE_NOOP("MainWindow", "Уровень: %1"),
        QT_TRANSLATE_NOOP("MainWindow", "Бомбы: %1"), QT_TRANSLATE_NOOP("MainWindow", "Очки: %1")};
    for (size_t i = 0; i < counters_.size(); ++i)
        counters_[i]->setAccessibleName(QCoreApplication::translate("MainWindow", captions[i]).arg(counters_[i]->text()));
    // The red lamp: paused by the player (also behind a suspension or after the game's end).
    if (state.Paused != lampRedShown_) {
        lampRedShown_ = state.Paused;
        screen_.gameMenuButton->SetPicture(lampRedShown_ ? lampRed_ : lampGreen_);
        screen_.gameMenuButton->setAccessibleDescription(lampRedShown_
                                              ? QCoreApplication::translate("MainWindow", "Меню игры; игра на паузе")
                                              : QCoreApplication::translate("MainWindow", "Меню игры; игра идёт"));
        // The well shows "Пауза" over the board while paused.
        if (painter_) PaintField();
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
        {screen_.recordsPanel, QT_TRANSLATE_NOOP("MainWindow", "Рекорды"), QT_TRANSLATE_NOOP("MainWindow", "Таблица рекордов")},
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
