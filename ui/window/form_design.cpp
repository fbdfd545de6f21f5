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
#include "ui/window/window_on_screen.h"
#include "ui/render/paint_box.h"
#include "ui/records/records_panel.h"
#include "ui/render/shadow_label.h"

namespace pelm {
namespace {

// Sizes of the window's design, before start-up fits it to the playfield.
constexpr int DesignWidth = 499;
// With the two bars taken off, 585 - 23 - 40 leaves 522 pixels of height for the border, the
// playfield and the side panel.
constexpr int DesignHeight = 585;
constexpr int TopBarHeight = 23;
constexpr int BottomBarHeight = 40;
constexpr int LeftBorderWidth = 20;
constexpr int DesignPanelWidth = 154;  // the side panel; the playfield takes the rest

const QColor Silver(192, 192, 192);
const QColor WindowColour(0, 48, 0);
const QColor CounterText(0, 255, 0);
const QColor CounterShadow(48, 48, 144);

// The fill flag makes Qt paint the colour: a plain child without it paints no background and would
// show the see-through window behind it. The parent owns the panel.
QWidget* MakePanel(const QString& name, QWidget* parent, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// `stretch` is set for the fillers and the left border, the pieces made to cover whatever length
// the layout leaves them. The parent owns the box.
PictureBox* MakePicture(const QString& name, QWidget* parent, ChromePicture picture, bool stretch = false) {
    auto* box = new PictureBox(name, parent);
    box->SetPicture(LoadPicture(picture));
    box->SetStretch(stretch);
    return box;
}

QIcon MenuIcon(ChromePicture icon) { return QIcon(QPixmap::fromImage(LoadPicture(icon))); }

}  // namespace

TForm1::TForm1(Settings settings, std::optional<GameFiles> files)
    : settings_(std::move(settings)), files_(std::move(files)), game_(*this), steps_([this] {
          // The step runs inside Handle, so an exception in it is reported and the check below
          // still runs: an error that leaves nothing to resolve does not keep the main timer held.
          Handle([this] { game_.Step(); });
          // The tick that started the resolution ends only with it.
          if (!game_.Resolving()) main_timer.Release();
      }) {
    // The order matters: WireHandlers connects the widgets and menus that BuildDesign makes, and
    // NameForScreenReaders writes to the same objects. FormCreate runs with both the design and
    // its handlers in place.
    BuildDesign();
    WireHandlers();
    FormCreate();
    NameForScreenReaders();
}

// The function set in WireHandlers captures this window, so the earlier one goes back before the
// window is gone. The timer and the pending steps, whose callbacks also hold `this`, are stopped
// before the members are destroyed.
TForm1::~TForm1() {
    SetBeforeMessageBox(std::move(previousBeforeBox_));
    main_timer.SetEnabled(false);
    steps_.Cancel();
}

// Makes every element before the first call to Relayout, which writes to all the pictures and
// panels without checking for null.
void TForm1::BuildDesign() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QCoreApplication::translate("TForm1", "Шарики"));
    // Without the system's frame the window has no title bar or borders, and the pictures of
    // top_panel and Image17 stand in for them.
    setWindowFlag(Qt::FramelessWindowHint);
    // Outside the rounded outline the window's pixels are see-through; start-up
    // clips the children that cover the corners to the outline.
    setAttribute(Qt::WA_TranslucentBackground);
    // A size in pixels, not points, keeps the words in step with the pictures whatever the
    // screen's DPI. Children that set no font of their own inherit this one.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    setPalette(palette);

    BuildTitleBar();
    Image17 = MakePicture(QStringLiteral("Image17"), this, ChromePicture::LeftBorder, true);
    PaintBox1 = new PaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    BuildSidePanel();
    BuildBottomBar();

    Panel3 = new RecordsPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // Hidden by a call of its own, because Qt shows a child together with its parent unless the
    // child was hidden explicitly.
    Panel3->hide();
    menus_ = std::make_unique<PopupMenus>(this, MenuIcon);
    dragger_ = new WindowDragger(this);
    for (QWidget* handle : {static_cast<QWidget*>(Image6), static_cast<QWidget*>(Image7), static_cast<QWidget*>(Image4),
                            static_cast<QWidget*>(Image14)})
        dragger_->AddHandle(handle);

    // A saved game dropped on the window opens.
    setAcceptDrops(true);
    // Without a home page to visit, its item cannot be chosen.
    menus_->N26->setEnabled(!settings_.homePage.isEmpty());

    // 499 - 20 - 154 gives the playfield 325 pixels. Relayout reads this member and leaves the
    // rest of the width to Panel1, so code that changes it has to lay the window out again.
    paintBox1Width_ = DesignWidth - LeftBorderWidth - DesignPanelWidth;
    resize(DesignWidth, DesignHeight);
    // Qt puts off the resize event of a hidden window until it is shown, so the layout is done by
    // hand here and start-up finds every element in its place.
    Relayout();
}

// The pieces get no geometry here: Relayout places all seven, the first three from the left edge
// and the last three from the right, with Image4 filling the gap between.
void TForm1::BuildTitleBar() {
    top_panel = MakePanel(QStringLiteral("top_panel"), this, Silver);
    Image1 = MakePicture(QStringLiteral("Image1"), top_panel, ChromePicture::TitleBadge);
    Image7 = MakePicture(QStringLiteral("Image7"), top_panel, ChromePicture::TitleFiller, true);
    Image6 = MakePicture(QStringLiteral("Image6"), top_panel, ChromePicture::TitleCaption);
    Image4 = MakePicture(QStringLiteral("Image4"), top_panel, ChromePicture::TitleFiller, true);
    Image5 = MakePicture(QStringLiteral("Image5"), top_panel, ChromePicture::TitleEnd);
    Image3 = MakePicture(QStringLiteral("Image3"), top_panel, ChromePicture::MinimiseButton);
    Image2 = MakePicture(QStringLiteral("Image2"), top_panel, ChromePicture::CloseButton);
}

// The pictures are placed by Relayout, while PaintBox2 and the counters get fixed places in
// Panel1's coordinates. Both are made after the pictures, because a child made later lies on top
// of its earlier siblings.
void TForm1::BuildSidePanel() {
    Panel1 = MakePanel(QStringLiteral("Panel1"), this, Silver);
    Image8 = MakePicture(QStringLiteral("Image8"), Panel1, ChromePicture::CounterPlates);
    Image11 = MakePicture(QStringLiteral("Image11"), Panel1, ChromePicture::BallKey);
    Image13 = MakePicture(QStringLiteral("Image13"), Panel1, ChromePicture::PanelFiller, true);
    Image15 = MakePicture(QStringLiteral("Image15"), Panel1, ChromePicture::PanelRail);
    Image16 = MakePicture(QStringLiteral("Image16"), Panel1, ChromePicture::NextFigure);
    Image10 = MakePicture(QStringLiteral("Image10"), Panel1, ChromePicture::PanelFoot);
    PaintBox2 = new PaintBox(Panel1);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    // At the design's height Image16 covers 264 to 485 of the panel, and this box lies within it
    // from 320 to 428. Image16 moves with the panel's foot but Relayout leaves this box alone, so
    // code that changes the height has to move it too.
    PaintBox2->setGeometry(60, 320, 33, 109);

    struct CounterDesign {
        const char* name;
        QRect box;
        const char* text;
    };
    // The row order is the index into counters_, shared by the four names assigned below and by
    // the captions in RefreshView, so all three change together. The tops, 12 to 132 in steps of
    // 40, equal those of the counters' boxes in kCaptionPlaces. The texts stand only until
    // RefreshView writes the game's own.
    const std::array<CounterDesign, 4> counterDesign{{
        {"hightscore", {88, 12, 45, 21}, "100"},
        {"level", {88, 52, 49, 21}, "1"},
        {"bombs", {88, 92, 49, 21}, "3"},
        {"scores", {88, 132, 49, 21}, "0"},
    }};
    QFont counterFont(QStringLiteral("DejaVu Sans"));
    counterFont.setPixelSize(13);
    for (size_t i = 0; i < counterDesign.size(); ++i) {
        auto* label = new ShadowLabel(Panel1);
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
    // Second names for the same four labels, which Panel1 owns.
    hightscore = counters_[0];
    level = counters_[1];
    bombs = counters_[2];
    scores = counters_[3];
}

void TForm1::BuildBottomBar() {
    bottom_panel = MakePanel(QStringLiteral("bottom_panel"), this, Silver);
    Image9 = MakePicture(QStringLiteral("Image9"), bottom_panel, ChromePicture::BottomLeftEnd);
    // Made before the buttons, because it runs beneath all four of them: at the design's width it
    // spans 19 to 344 and the buttons 32 to 185. Made later, it would cover them and take their
    // clicks.
    Image14 = MakePicture(QStringLiteral("Image14"), bottom_panel, ChromePicture::BottomFiller, true);
    Image12 = MakePicture(QStringLiteral("Image12"), bottom_panel, ChromePicture::BottomNameplate);
    Image18 = MakePicture(QStringLiteral("Image18"), bottom_panel, ChromePicture::GameButton);
    // The four buttons keep fixed places from the left, whatever the window's width. Image18
    // reaches pixel 66, where Image20 begins, and Image20, made later, shows in that shared
    // column. The widths 35, 36, 37 and 46 are those of the label boxes in kCaptionPlaces.
    Image18->setGeometry(32, 0, 35, 36);
    Image20 = MakePicture(QStringLiteral("Image20"), bottom_panel, ChromePicture::PauseButton);
    Image20->setGeometry(66, 0, 36, 36);
    Image21 = MakePicture(QStringLiteral("Image21"), bottom_panel, ChromePicture::OptionsButton);
    Image21->setGeometry(102, 0, 37, 36);
    Image22 = MakePicture(QStringLiteral("Image22"), bottom_panel, ChromePicture::HelpButton);
    Image22->setGeometry(140, 0, 46, 36);
    // Both lamps are loaded once and kept, so that RefreshView can swap Image18's picture without
    // loading anything.
    lampGreen_ = LoadPicture(ChromePicture::LampGreen);
    lampRed_ = LoadPicture(ChromePicture::LampRed);
}

// Joins widgets, menus, timer and input devices to the window's methods. The callbacks capture
// `this`, so none may run after the window is gone; the menu and panel connections name the window
// as their context, and Qt drops them with it.
void TForm1::WireHandlers() {
    // Where the window really is, for its menus and dialogs.
    onScreen_ = new WindowOnScreen(this);
    // A message box over the shown window (an error, "Нет сохранённой игры")
    // pauses a running game, as the window's own dialogs do; it stays paused.
    previousBeforeBox_ = SetBeforeMessageBox([this] {
        // A box that opens while the window is hidden, as one during start-up would, leaves the
        // game's state and the view alone.
        if (!isVisible()) return;
        // Called directly and not through Handle, whose error box would come back through this
        // same function.
        PauseIfRunning();
        // Done before the box opens, so that the lamp and the counters already show the pause
        // behind it.
        RefreshView();
    });
    // The timer, the resolution's steps and the drawing surfaces.
    main_timer.SetHandler([this] { main_timerTimer(); });
    // painter_ is looked up at each paint and not now, so it may be created after this call, but
    // it must exist by the first paint.
    PaintBox1->SetPartialComposer([this] { return painter_->PaintField(game_.State(), padCursor_); });
    PaintBox2->SetPartialComposer([this] { return painter_->PaintPreview(game_.State()); });
    // The player: chrome buttons, the playfield's mouse, the keys.
    Image2->SetOnClick([this] { Image2Click(); });
    Image3->SetOnClick([this] { Image3Click(); });
    Image18->SetOnClick([this] { Image18Click(); });
    Image20->SetOnClick([this] { Image20Click(); });
    Image21->SetOnClick([this] { Image21Click(); });
    Image22->SetOnClick([this] { Image22Click(); });
    PaintBox1->SetOnPress([this](int x, int y) { PaintBox1MouseDown(x, y); });
    PaintBox1->SetOnMove([this](int x, int y) { PaintBox1MouseMove(x, y); });
    keyPreview_ = std::make_unique<KeyPreview>(
        this, [this](uint16_t key) { FormKeyDown(key); },
        [this](int qtKey, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
            return FormShortcut(qtKey, modifiers, autoRepeat);
        });
    gamepad_ =
        std::make_unique<Gamepad>([this](PadAction action) { GamepadAction(action); }, Gamepad::KeyboardRepeat());
    // The menus and the records panel.
    connect(menus_->N1, &QAction::triggered, this, [this] { N1Click(); });
    connect(menus_->N2, &QAction::triggered, this, [this] { N2Click(); });
    connect(menus_->openFile, &QAction::triggered, this, [this] { openFileClick(); });
    connect(menus_->N3, &QAction::triggered, this, [this] { N3Click(); });
    connect(menus_->N5, &QAction::triggered, this, [this] { N5Click(); });
    connect(menus_->N19, &QAction::triggered, this, [this] { N19Click(); });
    connect(menus_->N6, &QAction::triggered, this, [this] { N6Click(); });
    connect(menus_->N7, &QAction::triggered, this, [this] { N7Click(); });
    connect(menus_->N20, &QAction::triggered, this, [this] { N20Click(); });
    connect(menus_->N22, &QAction::triggered, this, [this] { N22Click(); });
    connect(menus_->N26, &QAction::triggered, this, [this] { N26Click(); });
    connect(menus_->music, &QAction::triggered, this, [this] { musicClick(); });
    connect(menus_->sound, &QAction::triggered, this, [this] { soundClick(); });
    // Item i stands for look i, so lookItems has to keep the order of kBallLooks, as skinItems
    // below keeps that of kSkins. Each lambda holds its own copy of the value, since the loop
    // index is gone when the item is chosen.
    for (size_t i = 0; i < kBallLooks.size(); ++i)
        connect(menus_->lookItems[i], &QAction::triggered, this, [this, look = kBallLooks[i]] { SetBallLook(look); });
    for (size_t i = 0; i < kSkins.size(); ++i)
        connect(menus_->skinItems[i], &QAction::triggered, this, [this, skin = kSkins[i]] { SetSkin(skin); });
    connect(Panel3, &RecordsPanel::buttonActivated, this, [this] { FlatButton1Click(); });
    connect(Panel3, &RecordsPanel::nameTextChanged, this, [this](const QString& text) { nameChange(text); });
}

// The queued call runs later in the window's own thread, even when Post is called from that
// thread, so a task never runs inside its caller. Qt discards tasks still waiting when the window
// is destroyed, but the caller must see to it that the window exists during the call itself.
void TForm1::Post(std::function<void()> task) {
    // Another thread's news (the end of a track) runs as a handler of its own.
    QMetaObject::invokeMethod(
        this, [this, task = std::move(task)] { Handle(task); }, Qt::QueuedConnection);
}

// Works out every place afresh from the window's size, paintBox1Width_ and image7Width_, and keeps
// nothing between calls, so it can be repeated freely. A change to either member shows only after
// another call.
void TForm1::Relayout() {
    const int w = width();
    const int h = height();
    const int middle = h - TopBarHeight - BottomBarHeight;

    top_panel->setGeometry(0, 0, w, TopBarHeight);
    Image1->setGeometry(0, 0, 31, TopBarHeight);
    Image7->setGeometry(31, 0, image7Width_, TopBarHeight);
    // QRect::right() is the last pixel inside the rectangle, so the next piece starts one further
    // on: with Image7 at 31 and 100 wide, right() is 130 and the caption begins at 131.
    Image6->setGeometry(Image7->geometry().right() + 1, 0, 54, TopBarHeight);
    // These three are counted from the right edge: in a window 499 wide they start at 482, 465 and
    // 455.
    Image2->setGeometry(w - 17, 0, 17, TopBarHeight);
    Image3->setGeometry(w - 34, 0, 17, TopBarHeight);
    Image5->setGeometry(w - 44, 0, 10, TopBarHeight);
    const int fillerLeft = Image6->geometry().right() + 1;
    // In a window too narrow for the fixed pieces the gap would be negative; the filler then gets
    // no width.
    Image4->setGeometry(fillerLeft, 0, std::max(0, Image5->x() - fillerLeft), TopBarHeight);

    Image17->setGeometry(0, TopBarHeight, LeftBorderWidth, middle);
    PaintBox1->setGeometry(LeftBorderWidth, TopBarHeight, paintBox1Width_, middle);
    const int panelLeft = LeftBorderWidth + paintBox1Width_;
    Panel1->setGeometry(panelLeft, TopBarHeight, std::max(0, w - panelLeft), middle);
    const int pw = Panel1->width();
    // The column is stacked from both ends: 164 + 42 = 206 pixels from the top, 36 + 222 + 25 =
    // 283 from the foot, and Image13 stretches over the rest. With a middle of 522 that rest is 33
    // pixels. Below 489 the filler has no height and the two stacks overlap.
    Image8->setGeometry(0, 0, pw, 164);
    Image11->setGeometry(0, 164, pw, 42);
    Image10->setGeometry(0, middle - 36, pw, 36);
    Image16->setGeometry(0, Image10->y() - 222, pw, 222);
    Image15->setGeometry(0, Image16->y() - 25, pw, 25);
    Image13->setGeometry(0, 206, pw, std::max(0, Image15->y() - 206));

    bottom_panel->setGeometry(0, h - BottomBarHeight, w, BottomBarHeight);
    Image9->setGeometry(0, 0, 19, BottomBarHeight);
    Image12->setGeometry(w - 154, 0, 154, BottomBarHeight);
    // The filler joins the left end to the nameplate: at the design's width 499 - 154 - 19 gives
    // it 326 pixels.
    Image14->setGeometry(19, 0, std::max(0, Image12->x() - 19), BottomBarHeight);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for instance when a minimised window returns.
    // audioStarted_ is set even when openAudio is off: it marks the first show, so that later ones
    // neither move the window nor open the file again.
    if (event->spontaneous() || audioStarted_) return;
    audioStarted_ = true;
    // Centred on the screen, where the window system lets a window place itself.
    if (QScreen* screen = this->screen(); screen && !OnWayland()) move(screen->geometry().center() - rect().center());
    if (settings_.openAudio) StartAudioAfterFirstFrame();
    // The saved game named on the command line, once the game is on the screen.
    if (!settings_.openFile.empty()) QTimer::singleShot(0, this, [this] { OpenGameFile(settings_.openFile); });
}

// Minimising is learnt from the window's state, restoring from the state or from activation.
// minimised_ holds what was last noticed: whichever sign of a restore comes first clears it, and
// the other then does nothing.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Activation can change before the options exist, hence the test of options_ before its
    // setting is read.
    if (event->type() == QEvent::ActivationChange) {
        // Wayland never tells a window that it was restored: a minimised
        // window that becomes active again has been restored.
        if (minimised_ && isActiveWindow()) NoticeRestore();
        // Another window took the focus: a running game pauses if the player asked for it.
        else if (!isActiveWindow() && options_ && options_->PauseOnFocusLoss())
            Handle([this] { PauseIfRunning(); });
        return;
    }
    if (event->type() != QEvent::WindowStateChange) return;
    const bool minimised = windowState().testFlag(Qt::WindowMinimized);
    if (minimised && !minimised_) {
        minimised_ = true;
        ApplicationEvents1Minimize();
    } else if (!minimised && minimised_ && !OnWayland()) {
        // On Wayland the minimised state is dropped at the compositor's next
        // configure while the window is still hidden: only activation counts.
        NoticeRestore();
    }
}

// minimised_ is cleared first because setWindowState sends a state change of its own: changeEvent
// then finds both flags down and does not come back here. The window's flag can still be up when
// activation reported the restore, so it is dropped before the handler runs.
void TForm1::NoticeRestore() {
    minimised_ = false;
    if (windowState().testFlag(Qt::WindowMinimized)) setWindowState(windowState() & ~Qt::WindowMinimized);
    ApplicationEvents1Restore();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    // The window closes even when the records could not be written: the
    // player has seen why, and a window that cannot be closed is worse.
    event->accept();
}

// RunHandler returns after any error box has closed, and its result is not needed: a handler that
// failed halfway may have changed the game too, so the view and the pad polling are brought up to
// date either way.
void TForm1::Handle(const std::function<void()>& handler) {
    RunHandler(handler);
    RefreshView();
    UpdatePadPolling();
}

// Copies the game's state to the screen and changes nothing in the game. The labels are written at
// each call, but the lamp and the playfield only when the pause changes, since this runs after
// every handled event.
void TForm1::RefreshView() {
    const GameState& state = game_.State();
    hightscore->setText(QString::fromStdString(state.hightscore));
    level->setText(QString::fromStdString(state.level));
    bombs->setText(QString::fromStdString(state.bombs));
    scores->setText(QString::fromStdString(state.scores));
    // Screen readers read a counter as its caption and number.
    static const std::array<const char*, 4> captions{
        QT_TRANSLATE_NOOP("TForm1", "Рекорд: %1"), QT_TRANSLATE_NOOP("TForm1", "Уровень: %1"),
        QT_TRANSLATE_NOOP("TForm1", "Бомбы: %1"), QT_TRANSLATE_NOOP("TForm1", "Очки: %1")};
    // The captions share the index of counters_. A level label showing 3 is read out as "Уровень:
    // 3".
    for (size_t i = 0; i < counters_.size(); ++i)
        counters_[i]->setAccessibleName(QCoreApplication::translate("TForm1", captions[i]).arg(counters_[i]->text()));
    // lampRedShown_ is the state last put on the button, so picture, description and board change
    // together and once per change. painter_ is tested because the view may be refreshed before it
    // exists.
    if (state.PauseLampRed != lampRedShown_) {
        lampRedShown_ = state.PauseLampRed;
        Image18->SetPicture(lampRedShown_ ? lampRed_ : lampGreen_);
        Image18->setAccessibleDescription(lampRedShown_
                                              ? QCoreApplication::translate("TForm1", "Меню игры; игра на паузе")
                                              : QCoreApplication::translate("TForm1", "Меню игры; игра идёт"));
        // The well shows "Пауза" over the board while paused.
        if (painter_) PaintField();
    }
}

// The table holds the Russian texts only marked for translation; the loop translates them when
// this runs, so a change of language needs another call. Image18 starts with the description of a
// running game, which RefreshView replaces when the lamp changes.
void TForm1::NameForScreenReaders() {
    setAccessibleName(QCoreApplication::translate("TForm1", "Шарики"));
    const struct {
        QWidget* widget;
        const char* name;
        const char* description;
    } elements[] = {
        {Image2, QT_TRANSLATE_NOOP("TForm1", "Закрыть"), QT_TRANSLATE_NOOP("TForm1", "Закрыть игру")},
        {Image3, QT_TRANSLATE_NOOP("TForm1", "Свернуть"),
         QT_TRANSLATE_NOOP("TForm1", "Свернуть окно; игра встаёт на паузу")},
        {Image18, QT_TRANSLATE_NOOP("TForm1", "Игра"), QT_TRANSLATE_NOOP("TForm1", "Меню игры; игра идёт")},
        {Image20, QT_TRANSLATE_NOOP("TForm1", "Пауза"),
         QT_TRANSLATE_NOOP("TForm1", "Пауза и продолжение игры (P, Esc)")},
        {Image21, QT_TRANSLATE_NOOP("TForm1", "Опции"),
         QT_TRANSLATE_NOOP("TForm1", "Меню настроек, звука, музыки и рекордов")},
        {Image22, QT_TRANSLATE_NOOP("TForm1", "Помощь"), QT_TRANSLATE_NOOP("TForm1", "Меню справки")},
        {PaintBox1, QT_TRANSLATE_NOOP("TForm1", "Стакан"),
         QT_TRANSLATE_NOOP("TForm1", "Игровое поле; щелчок по шарику бросает бомбу")},
        {PaintBox2, QT_TRANSLATE_NOOP("TForm1", "Следующая фигура"),
         QT_TRANSLATE_NOOP("TForm1", "Столбик, который упадёт следующим")},
        {Panel3, QT_TRANSLATE_NOOP("TForm1", "Рекорды"), QT_TRANSLATE_NOOP("TForm1", "Таблица рекордов")},
        {menus_->PopupMenu1, QT_TRANSLATE_NOOP("TForm1", "Игра"), QT_TRANSLATE_NOOP("TForm1", "Меню игры")},
        {menus_->PopupMenu2, QT_TRANSLATE_NOOP("TForm1", "Опции"), QT_TRANSLATE_NOOP("TForm1", "Меню опций")},
        {menus_->PopupMenu3, QT_TRANSLATE_NOOP("TForm1", "Помощь"), QT_TRANSLATE_NOOP("TForm1", "Меню справки")},
    };
    for (const auto& element : elements) {
        element.widget->setAccessibleName(QCoreApplication::translate("TForm1", element.name));
        element.widget->setAccessibleDescription(QCoreApplication::translate("TForm1", element.description));
    }
}

// The button lies in a panel, so mapTo first turns its corner into the window's coordinates, (102,
// 545) for Image21 at the design's size, and onScreen_ turns that into a place on the screen. The
// height goes along so that the menu can be placed clear of the button.
QPoint TForm1::MenuPointFor(const PictureBox* button) const {
    return PopupMenuPoint(onScreen_->OnScreen(button->mapTo(this, QPoint(0, 0))), button->height());
}

}  // namespace pelm
