// The game's one window. It owns every element of the screen, the tick timer,
// the sounds and the records, runs the start-up sequence, and is the Host
// through which the rules paint, play, time and end a game. Every handler runs
// through the general error report (ui/window/error_report.h).
//
// Its parts, main_window_*.cpp: design (the elements, layout, the callbacks and
// the window's own events), start_up, host (the Host calls), game_events (events
// handed to the rules), commands (chrome buttons, menus, sound switches),
// records_commands and saved_game_commands (the menu and records panel
// commands), shortcuts (the keys a player expects), gamepad, looks (ball looks
// and skins), help_commands (help, about, the home page), options (every
// option's change, applied and shown), settings_commands (the settings
// dialog) and match_commands ("Игра вдвоём": a match of two wells).
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <deque>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/game.h"
#include "game/match.h"
#include "ui/window/build_info.h"
#include "game/host.h"
#include "assets/looks.h"
#include "assets/zooms.h"
#include "storage/game_files.h"
#include "storage/option_store.h"
#include "storage/records_table.h"
#include "ui/render/animated_cursor.h"
#include "ui/render/field_painter.h"
#include "ui/window/bindings.h"
#include "ui/window/demo_viewer.h"
#include "ui/window/popup_menus.h"
#include "ui/render/step_driver.h"
#include "ui/render/tick_timer.h"

class QKeyEvent;
class QLabel;
class QProgressBar;

namespace pelm {

class ReplayViewer;
class DemoWatch;
class MatchSession;
class MatchView;
class AudioDevice;
class EffectPlayer;
class Gamepad;
class HelpWindow;
class KeyPreview;
class MusicPlayer;
class OptionSwitches;
class PaintBox;
class PictureBox;
class RecordsPanel;
class ShadowLabel;
class WindowDragger;
class WindowOnScreen;

class MainWindow : public QWidget, public Host {
public:
    struct Settings {
        // The folder of scores.ini, options.ini, game.ini, cur.ani and Music/,
        // with a trailing '/' (the portable layout in that folder).
        QString appDir;
        // Open the sound output once the window is shown.
        bool openAudio = true;
        // A saved game to open once the window is shown (the command line's
        // FILE, its bytes as the system gave them); empty for none.
        std::string openFile;
        // The project's home page; empty leaves "Посетить сайт разработчика" disabled.
        QString homePage = QString::fromUtf8(PELM_HOME_PAGE);
        // The computer's game ("Показать игру компьютера"): shown as soon as
        // the window is (--demo), else after this long untouched since
        // start-up (0: never); and how its games are played and paced.
        bool startDemo = false;
        int demoIdleMs = 60000;
        DemoSetup demo;
    };

    // `files`: where the files are, when settings.appDir is empty. Neither:
    // found from the executable's folder and the player's data folder.
    explicit MainWindow(Settings settings, std::optional<GameFiles> files = std::nullopt);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Host: what the rules ask of the window.
    void PaintField() override;
    void PaintPreview() override;
    void PlayEffect(Effect effect) override;
    void SetTimerEnabled(bool enabled) override;
    uint16_t TimerInterval() const override;
    void SetTimerInterval(uint16_t ms) override;
    void ScheduleStep(int delayMs) override;
    void GameOver() override;
    void SetCursorSlot(int slot) override;
    std::optional<int64_t> ReadBestScore() override;
    uint32_t TimeOfDayMs() override;

    // The window's handlers. Each runs through the error report.
    void OnTick();
    void OnPlayerAction(const PlayerAction& action);  // a key's or the gamepad's action
    // A mouse button on the playfield: the action bound to a click (a bomb),
    // at the cell under the pixel.
    void OnPlayfieldPress(int x, int y);
    void OnPlayfieldHover(int x, int y);
    void OnCloseButton();
    void OnMinimiseButton();
    void OnGameMenuButton();
    void OnPauseButton();
    void OnOptionsMenuButton();
    void OnHelpMenuButton();
    void OnMinimised();
    void OnRestored();
    void OnNewGame();
    void OnOpenGame();
    void OnOpenFile();  // "Открыть файл..." (Ctrl+Shift+O)
    void OnSaveGame();
    void OnExit();
    void OnShowRecords();
    void OnSaveGameAs();   // "Сохранить как..."
    void OnSettings();   // "Настройки..."
    // "Клавиши..." in the settings dialog: the keys dialog (main_window_keys_commands.cpp).
    void OnKeys();
    // The player's keys changed in the keys dialog: the key preview uses them
    // at once, and they are stored under [keys] in options.ini. Runs as a
    // handler: a file that cannot be written is reported, the keys hold.
    void SetBindings(const std::vector<Binding>& rows);
    const Bindings& Controls() const { return bindings_; }
    void OnHelpContents();  // "Содержание" (F1)
    void OnAbout();  // "О программе..."
    void OnVisitHomePage();  // "Посетить сайт разработчика"
    // Loads a saved game from any file, as "Открыть..." loads game.ini
    // (waiting for a resolution); a file that holds none says so, naming
    // the file and why, and leaves the game as it was. `path` is the file's
    // name as the system spells it (bytes, not necessarily UTF-8).
    void OpenGameFile(const std::string& path);
    // Leaves the replay shown (Escape): the game in play shows again, still paused.
    void LeaveReplay();
    // "Показать игру компьютера": the computer's game over the game in play,
    // which waits paused (main_window_demo_commands.cpp); any key, a click
    // on the well or a gamepad button leaves it (LeaveDemo).
    void OnShowDemo();
    void LeaveDemo();
    // "Игра вдвоём" (main_window_match_commands.cpp): the dialog that chooses
    // the sides, then the match in the wider window over the single game,
    // which waits paused; leaving it ("Выйти из матча", Escape while it
    // stands, a key after its end) brings the single game back as it was.
    void OnPlayTogether();
    void StartMatch(const MatchSetup& setup);
    // A saved match (a replay file of a match) plays again in the same view;
    // it stops at its end, and a key then leaves it.
    void WatchMatch(const MatchReplay& replay);
    void LeaveMatch();
    // The match in play, or nullptr; and the view that shows it.
    MatchSession* CurrentMatch() const { return match_.get(); }
    MatchView* MatchScreen() const { return matchView_; }
    void OnNameConfirmed();
    void OnNameEdited(const QString& text);
    // The options menu's switches (the table's menu switches), as clicked:
    // the other way round.
    void OnMenuSwitch(Option option);
    void OnMusicSwitch() { OnMenuSwitch(Option::Music); }
    void OnSoundSwitch() { OnMenuSwitch(Option::Sound); }
    // Every change of an option, from a menu or the settings dialog
    // (main_window_options.cpp): applied at once, stored in options.ini,
    // shown by the menus and the dialog. Runs as a handler: a file that
    // cannot be written is reported, the choice holds.
    void SetOption(Option option, const OptionValue& value);
    // The gamepad's actions, handed to the same handlers as the keys and the
    // mouse (main_window_gamepad.cpp).
    void OnGamepad(PadAction action);

    // The ball look ("Вид шариков") and the skin ("Скин"). Setting one applies
    // it at once (the playfield, the preview and the key of ball colours; or
    // every chrome picture, the menus' face and icons and the counters'
    // colours), ticks its menu item and stores it in options.ini. Runs as a
    // handler: a file that cannot be written is reported, the choice stays.
    void SetBallLook(BallLook look);
    void SetSkin(Skin skin);
    BallLook CurrentBallLook() const { return ballLook_; }
    Skin CurrentSkin() const { return skin_; }

    const GameFiles& Files() const { return *files_; }
    Game& Rules() { return game_; }
    // The replay shown over the game ("Посмотреть последнюю игру"), or nullptr.
    ReplayViewer* Viewer() { return viewer_.get(); }
    QProgressBar* ReplayBar() { return replayBar_; }
    // The computer's game shown, or nullptr; its plate at the foot of the well.
    DemoViewer* Demo() { return demo_.get(); }
    QLabel* DemoPlate() { return demoPlate_; }
    TickTimer& MainTimer() { return tickTimer_; }
    PopupMenus& Menus() { return *menus_; }
    OptionSwitches& Options() { return *options_; }
    const EffectPlayer& Effects() const { return *effects_; }
    // The help window and the dialogs, once opened (they are kept and reused).
    HelpWindow* Help() const { return help_; }
    QWidget* SettingsWindow() const { return settingsDialog_; }
    QWidget* KeysWindow() const { return keysDialog_; }
    const MusicPlayer& Music() const { return *music_; }
    // The sound output has been opened (right after the window first shows).
    bool AudioStarted() const { return audio_ != nullptr; }
    // Closes the window for a signal (kill, logout, shutdown, Ctrl+C): as the
    // close button does, but a failed write is reported on stderr, never in
    // a box that nobody may be there to close.
    void CloseOnSignal();
    // The program's last step after the window has closed: stops all sound
    // and lets the process end without waiting for the audio thread.
    void LeaveSoundToExit();
    const RecordsTable& Records() const { return records_; }
    const CursorSlots& Cursors() const { return cursors_; }
    // The pixel size of a well cell, from the sprite sheet (33).
    int CellSize() const { return painter_ ? painter_->CellSize() : 0; }
    WindowDragger& Dragger() { return *dragger_; }
    // Ticks that reached the game since start.
    int TicksRun() const { return ticksRun_; }
    // The counters are refreshed from the game after every handler.
    ShadowLabel* Counter(int i) const { return counters_.at(static_cast<size_t>(i)); }
    // The gamepad (its pad's name for the settings, its reading pace).
    Gamepad& Pad() { return *gamepad_; }
    // The well cell the gamepad's bomb cursor is on while a shoulder is held.
    std::optional<QPoint> PadCursor() const { return padCursor_; }
    // The menus open at this point of the screen for the given button, from
    // where the pointer last found the window (ui/window/window_on_screen.h).
    QPoint MenuPointFor(const PictureBox* button) const;

    // The elements of the screen, area by area (made by the design, owned by the window).
    struct Elements {
        QWidget* titleBar = nullptr;  // the title bar
        PictureBox* badge = nullptr;  // title bar, left end: the game's badge
        PictureBox* titleFillerLeft = nullptr;  // title bar filler left of the caption; drags the window
        PictureBox* caption = nullptr;  // the caption plate "Шарики"; drags the window
        PictureBox* titleFillerRight = nullptr;  // title bar filler right of the caption; drags the window
        PictureBox* titleEnd = nullptr;  // the block before the two title buttons
        PictureBox* minimiseButton = nullptr;  // minimise button
        PictureBox* closeButton = nullptr;  // close button
        PictureBox* leftBorder = nullptr;  // left border
        PaintBox* playfield = nullptr;  // the playfield: the well and the falling column
        QWidget* sidePanel = nullptr;  // the side panel
        PictureBox* counterPlates = nullptr;  // the plates of the four counters
        PictureBox* ballKey = nullptr;  // the key of ball colours
        PictureBox* sideFiller = nullptr;  // side panel filler
        PictureBox* nextRail = nullptr;  // the rail above the next-figure frame
        PictureBox* nextFrame = nullptr;  // the frame around the next column
        PictureBox* sideFoot = nullptr;  // side panel foot
        PaintBox* preview = nullptr;  // the preview of the next column
        ShadowLabel* bestScoreCounter = nullptr;  // the best score on record
        ShadowLabel* levelCounter = nullptr;  // the level
        ShadowLabel* bombsCounter = nullptr;  // bombs left
        ShadowLabel* scoreCounter = nullptr;  // the score of this game
        QWidget* bottomBar = nullptr;  // the bottom bar
        PictureBox* bottomEnd = nullptr;  // bottom bar, left end
        PictureBox* bottomFiller = nullptr;  // bottom bar filler; drags the window
        PictureBox* nameplate = nullptr;  // bottom bar nameplate
        PictureBox* gameMenuButton = nullptr;  // the game menu's button, with the pause lamp
        PictureBox* pauseButton = nullptr;  // the pause toggle
        PictureBox* optionsMenuButton = nullptr;  // the options menu's button
        PictureBox* helpMenuButton = nullptr;  // the help menu's button
        // the records table and name field, over the playfield; made the
        // first time it is needed (RecordsScreen())
        RecordsPanel* recordsPanel = nullptr;
    };
    const Elements& Screen() const { return screen_; }
    // The records panel, hidden until a game ends or the records are asked
    // for, is made then: its fonts, rows and name field cost the start-up
    // some milliseconds before the first frame, which never shows it.
    RecordsPanel& RecordsScreen();
    // The panel is made and shown.
    bool RecordsShown() const;

    // The zoom ("Масштаб", main_window_zoom.cpp): the window's zoom in percent
    // as shown now (the stored choice, or less when the screen holds less; the
    // full screen's own), and the zoom the screen's available area holds.
    int Zoom() const { return zoom_; }
    int LargestZoom() const;
    // The zoom to show after the full screen or a match: the stored one as the
    // screen holds it (the full screen's own in the full screen).
    int ZoomToShow() const;
    // Ctrl+= / Ctrl+- step the stored zoom, Ctrl+0 sets 100 %.
    void StepZoom(int step);
    // F11: the full screen, the game centred at the largest zoom the screen
    // holds, on black; again (or Escape) back to the zoom and place it had.
    void ToggleFullScreen();
    bool InFullScreen() const { return fullScreen_; }
    // Escape: leaves the full screen, else pauses as P does.
    void OnEscape();
    // The stage: every element of the screen lies on it; it is the window
    // itself but in the full screen, where it stands centred.
    QWidget* Stage() const { return stage_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Makes the elements of the screen, area by area.
    void BuildDesign();
    void BuildTitleBar();
    void BuildSidePanel();
    void BuildBottomBar();
    // Every callback of the window's elements, the timer and the players, in one place.
    void WireHandlers();
    // The keys of the window's commands (P, Escape, Ctrl+N/O/S/Q, Ctrl+Shift+O,
    // F1), shown in the menus; none acts while the records panel's name field
    // has the focus (main_window_shortcuts.cpp).
    void BindShortcuts();
    // Start-up: the files, the players, the cursor, the rules, the fitted
    // layout and the first game.
    void StartUp();
    // Runs a task from another thread on the window's thread, as a handler.
    void Post(std::function<void()> task);
    // Places every element for the window's current size.
    void Relayout();
    // Runs one handler through the error report, then shows what changed.
    void Handle(const std::function<void()>& handler);
    // Counters and the game button's lamp from the game's state.
    void RefreshView();
    void StartAudio();
    // The window is back from a minimise: the game resumes as it was.
    void NoticeRestore();
    // Opens the gamepad and (with openAudio) runs StartAudio once the first
    // frame of the playfield has been painted.
    void OpenDevicesAfterFirstFrame();
    void SaveOnClose();
    // Writes the records merged with the file (RecordsTable::SaveMerged). A
    // failure is reported once (on stderr at a close on a signal, there
    // every time) and ends nothing: the game goes on, and every later save
    // tries again. A save that succeeds lets the next failure be reported.
    void StoreRecords();
    // Makes the folder of the player's files when it is missing, and says once
    // at start-up when it cannot be used (which folder, why); the game is
    // played all the same.
    void NoticeUnusableFolder();
    // The well cell (column, row) under a playfield pixel; outside the well
    // for pixels outside it.
    std::pair<int, int> CellUnder(int x, int y) const;
    void StartNewGame();
    // The records shown on demand ("Рекорды...") give way to a loaded game as
    // "Вернуться к игре" does: the panel hides and their suspension ends. The
    // panel shown after a game stays; only a new game closes it.
    void EndRecordsOnDemand();
    // Hides the records panel when it has been made.
    void HideRecords();
    // Lays the panel over the playfield at the zoom shown.
    void PlaceRecords();
    // The gamepad's reading pace follows the game's timer.
    void UpdatePadPolling();
    // What the window does as an option changes, before it is stored (the
    // sound options are the players', OptionSwitches).
    void ApplyOption(Option option);
    // The menus' ticks and the settings dialog's box of an option, as it is now.
    void ShowOption(Option option);
    // The options menu's item of a menu switch; null for any other option.
    QAction* MenuSwitch(Option option) const;
    // Shows a look or a skin without storing it (start-up and the setters).
    void ApplyBallLook(BallLook look);
    void ApplySkin(Skin skin);
    // The playfield's "Пауза" plate in the skin's colours.
    void ColourPausePlate();
    // The look's sheet at the zoom, decoded anew at each call: the painters
    // cut what they need from it and nothing keeps it beside them.
    QImage SheetOf(BallLook look) const;
    // The ticks of the two submenus from the current look and skin.
    void TickLookAndSkin();
    // Reads the file at `path` and loads the saved game in it once no
    // resolution runs; see OpenGameFile. `named`: the player named the file
    // (a drop, the command line, the file dialog); game.ini that is simply
    // not there, or holds no game, is told without its name.
    void OpenSavedGame(const std::string& path, bool named);
    // A file dropped on the window: over a game in progress, the player is
    // asked first.
    void OpenDroppedFile(const std::string& path);
    // Puts the saved game held in `bytes` (a profile file's text) into play.
    void LoadGameFrom(const std::string& bytes);
    // What the playfield, the preview and the counters show: the replay
    // while one is watched, the computer's game during the demo, else the game in play.
    const GameState& ShownState() const;
    // "Посмотреть последнюю игру": the last game's replay over the game in
    // play, which is paused; a replay that cannot be read is told why.
    void OnWatchLastGame();
    // "Повтор" on the records panel: the row's replay, with the panel hidden
    // until the viewer is left (Escape, or the replay's end).
    void OnWatchRecord(int row);
    // A replay the game keeps (the last game's, a record's), or nothing with the
    // player told why; a missing last game's replay is "not yet", a record's "no more".
    std::optional<Replay> ReadKeptReplay(const std::string& path, bool lastGame);
    void WatchReplay(Replay replay);
    // "Сохранить повтор как...": the replay shown, or the game in play's so
    // far, into a file the player names (".pelmreplay" added); the game waits paused.
    void OnSaveReplayAs();
    // "Сыграть те же шарики": a new game from the start of the replay shown
    // (else the last game's), whose columns come from the replay's seeds, so
    // the same columns fall in the same order.
    void OnPlaySameBalls();
    void PlaySameBalls(const Replay& replay);
    // A file that starts with a replay's mark (the command line, "Открыть
    // файл...", a drop) is shown as a replay, or refused with the reason:
    // true. Any other file is left to the saved game's reading: false.
    bool WatchReplayFile(const std::string& path);
    // The keys while a replay is shown: Space or P pause, Right steps,
    // + and - change the speed, Escape leaves; no key reaches the game.
    bool ReplayKey(const QKeyEvent& key);
    // A replay or the demo has left: the game in play shows again, and the
    // records panel that stepped aside for it comes back as it was.
    void ShowGameInPlayAgain();
    void ShowReplayState();
    // The demo: its watch of the player's presses, made with the handlers;
    // the start after the idle wait (false: not now, the wait begins again);
    // a mouse press over it (true: it left the demo and goes no further).
    void WatchForDemo();
    bool StartDemoWhenIdle();
    void StartDemo();
    bool DemoPress(QWidget* pressed);
    void ShowDemoState();
    // The time of day in milliseconds, from the system's clock.
    static uint32_t ClockTimeOfDayMs();
    // The keys during a match: each person side's keyboard half, the pause,
    // Escape; after the match's end any key leaves it.
    bool MatchKey(const QKeyEvent& key);
    // A match played (`replay` null) or watched, in the wider window.
    void ShowMatch(const MatchSetup& setup, const MatchReplay* replay);
    // The gamepads in a match: the first plays the first person side, a second pad the other.
    void MatchPad(PadAction action);
    // The match's looks as the window's: the sheet, backdrop, skin and zoom.
    void ShowMatchLooks();
    // Menus open over a match hold it; it goes on when the last closes.
    void HoldMatchForMenus();
    // Saves the game in play with its replay so far (game.ini's [replay]).
    void SaveGameWithReplay(const std::string& path);
    // Writes a replay file; a failure is told on stderr and ends nothing.
    void SaveReplay(const std::string& path, const Replay& replay);
    // Pauses a running game as the pause toggle does; a paused or finished one stays as it is.
    void PauseIfRunning();
    // The screen readers' names and descriptions of the window's elements.
    void NameForScreenReaders();
    // Shows the window at `zoomPercent`: its pictures and ball sheet drawn
    // for it (decoded the first time), the painter, every element's place
    // and font, and its one size (main_window_zoom.cpp).
    void ApplyZoom(int zoomPercent);
    // Sizes the stage (and the window, but in the full screen) for the
    // painter's cell and places the elements on it.
    void FitToZoom();
    // A picture by its name (a chrome picture's, a ball key's) as drawn for
    // the zoom shown.
    QImage LoadZoomed(const std::string& name) const;
    // A window that a larger zoom took past the screen's free area moves back into it.
    void KeepOnScreen();
    // The window takes `place` and keeps to it for a moment: a window manager
    // may place it anew after the window's own move as it leaves the full
    // screen or changes its size for a match. KeepHeldPlace, as the window's
    // state, place or size changes, puts it back there meanwhile.
    void HoldPlace(QPoint place);
    void KeepHeldPlace();
    // The settings dialog's zooms that the screen cannot hold are greyed.
    void GreyZoomsBeyondScreen();

    Settings settings_;
    Elements screen_;
    std::optional<GameFiles> files_;  // set by the start-up
    std::function<void()> previousBeforeBox_;  // put back when the window goes

    // The sound output outlives the players that use it.
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<EffectPlayer> effects_;
    std::unique_ptr<MusicPlayer> music_;
    std::unique_ptr<OptionSwitches> options_;

    Game game_;
    RecordsTable records_;
    CursorSlots cursors_;
    std::optional<FieldPainter> painter_;
    BallLook ballLook_ = BallLook::First;
    Skin skin_ = Skin::Main;
    QImage lampGreen_;  // the game button's picture while the game runs
    QImage lampRed_;    // and while it is paused
    bool lampRedShown_ = false;

    int playfieldWidth_ = 325;  // the playfield's width; the side panel fills the rest
    int titleFillerWidth_ = 100;     // the left title filler; the caption follows it
    QWidget* stage_ = nullptr;       // holds every element; centred in the full screen
    int zoom_ = kBaseZoom;           // the zoom shown
    bool fullScreen_ = false;
    QPoint placeBeforeFullScreen_;   // where the window stood before the full screen
    QPoint heldPlace_;               // where the window keeps to for a moment (HoldPlace)
    int placeTries_ = 0;             // moves left to put it back there

    std::unique_ptr<PopupMenus> menus_;
    WindowDragger* dragger_ = nullptr;
    WindowOnScreen* onScreen_ = nullptr;  // where the window is, from the pointer
    Bindings bindings_;  // the player's keys, gamepad buttons and click
    std::unique_ptr<KeyPreview> keyPreview_;
    std::unique_ptr<ReplayViewer> viewer_;
    std::deque<uint32_t> raceSeeds_;  // the colours' seeds of a replay raced, taken before the clock's
    std::optional<int64_t> raceScore_;  // the score of the replay raced, shown as the one to beat
    bool recordsBehindReplay_ = false;  // the records panel hid for the replay or the demo shown, and comes back after it
    QProgressBar* replayBar_ = nullptr;  // where in the replay, its speed, "Пауза"
    std::unique_ptr<DemoViewer> demo_;   // the computer's game shown
    DemoWatch* demoWatch_ = nullptr;     // the idle start and the presses that leave the demo
    QLabel* demoPlate_ = nullptr;        // "Игра компьютера" at the foot of the well
    std::unique_ptr<MatchSession> match_;     // a match in play ("Игра вдвоём")
    MatchView* matchView_ = nullptr;          // its two wells, made with the match
    std::array<SideSetup, SideCount> lastSides_{SideSetup{}, SideSetup{true, Strength::Amateur}};
    QPoint placeBeforeMatch_;                 // where the window stood before the match widened it
    QPoint placeInMatch_;                     // and where the wider window stood at the match's start
    bool recordsBehindMatch_ = false;         // the records panel hid for the match
    HelpWindow* help_ = nullptr;         // the help window, made on first use
    QWidget* settingsDialog_ = nullptr;  // the settings dialog, made on first use
    QWidget* keysDialog_ = nullptr;      // the keys dialog, over the settings dialog, made on first use
    std::array<ShadowLabel*, 4> counters_{};
    bool audioStarted_ = false;
    bool closingOnSignal_ = false;
    bool recordsFailureReported_ = false;  // also set by the start-up notice of an unusable folder
    bool minimised_ = false;               // minimised, and the game suspended for it
    int ticksRun_ = 0;
    std::unique_ptr<Gamepad> gamepad_;
    std::optional<QPoint> padCursor_;            // shown while aiming
    QPoint padAim_{ColCount / 2, RowCount - 1};  // where the next aim starts

    // Declared last: they call into everything above and go first.
    TickTimer tickTimer_;
    StepDriver steps_;
};

}  // namespace pelm
