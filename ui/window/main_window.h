// Form1: the game's one window. It owns every element of the screen, the tick
// timer, the sounds and the records, runs the start-up sequence, and is the
// Host through which the rules paint, play, time and end a game. Every handler
// runs through the general error report (ui/error_report.h).
//
// Its parts: main_window.cpp (the design, layout and the window's own events),
// form_create.cpp (start-up), window_host.cpp (the Host calls),
// game_handlers.cpp (events handed to the rules), window_commands.cpp (chrome
// buttons, menus, sound switches), records_commands.cpp and
// saved_game_commands.cpp (the menu and records panel commands).
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/game.h"
#include "game/host.h"
#include "storage/records_table.h"
#include "ui/render/animated_cursor.h"
#include "ui/render/field_painter.h"
#include "ui/window/popup_menus.h"
#include "ui/render/step_driver.h"
#include "ui/render/tick_timer.h"

namespace pelm {

class AudioDevice;
class EffectPlayer;
class KeyPreview;
class MusicPlayer;
class OptionSwitches;
class PaintBox;
class PictureBox;
class RecordsPanel;
class ShadowLabel;
class WindowDragger;

class TForm1 : public QWidget, public Host {
public:
    struct Settings {
        // The folder of scores.ini, options.ini, game.ini, cur.ani and Music/,
        // with a trailing '/'. Empty: the executable's folder.
        QString appDir;
        // Open the sound output once the window is shown.
        bool openAudio = true;
    };

    explicit TForm1(Settings settings);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Host: what the rules ask of the window.
    void PaintField() override;
    void PaintPreview() override;
    void PlayEffect(Effect effect) override;
    bool TimerEnabled() const override;
    void SetTimerEnabled(bool enabled) override;
    uint16_t TimerInterval() const override;
    void SetTimerInterval(uint16_t ms) override;
    void ScheduleStep(int delayMs) override;
    void GameOver() override;
    void SetCursorSlot(int slot) override;
    std::optional<std::string> ReadBestScore() override;
    uint32_t TimeOfDayMs() override;

    // The window's handlers. Each runs through the error report.
    void main_timerTimer();
    void FormKeyDown(uint16_t key);
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void Image2Click();
    void Image3Click();
    void Image18Click();
    void Image20Click();
    void Image21Click();
    void Image22Click();
    void ApplicationEvents1Minimize();
    void ApplicationEvents1Restore();
    void N1Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void N19Click();
    void FlatButton1Click();
    void nameChange(const QString& text);
    void musicClick();
    void soundClick();

    const QString& AppDir() const { return appDir_; }
    Game& Rules() { return game_; }
    TickTimer& MainTimer() { return main_timer; }
    PopupMenus& Menus() { return *menus_; }
    const MusicPlayer& Music() const { return *music_; }
    // The sound output has been opened (right after the window first shows).
    bool AudioStarted() const { return audio_ != nullptr; }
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
    // The menus open at this point of the screen for the given button.
    QPoint MenuPointFor(const QWidget* button) const;

    // The screen's elements, named as in the window's design.
    QWidget* top_panel = nullptr;
    PictureBox* Image1 = nullptr;
    PictureBox* Image7 = nullptr;
    PictureBox* Image6 = nullptr;
    PictureBox* Image4 = nullptr;
    PictureBox* Image5 = nullptr;
    PictureBox* Image3 = nullptr;
    PictureBox* Image2 = nullptr;
    PictureBox* Image17 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    PictureBox* Image8 = nullptr;
    PictureBox* Image11 = nullptr;
    PictureBox* Image13 = nullptr;
    PictureBox* Image15 = nullptr;
    PictureBox* Image16 = nullptr;
    PictureBox* Image10 = nullptr;
    PaintBox* PaintBox2 = nullptr;
    ShadowLabel* hightscore = nullptr;
    ShadowLabel* level = nullptr;
    ShadowLabel* bombs = nullptr;
    ShadowLabel* scores = nullptr;
    QWidget* bottom_panel = nullptr;
    PictureBox* Image9 = nullptr;
    PictureBox* Image14 = nullptr;
    PictureBox* Image12 = nullptr;
    PictureBox* Image18 = nullptr;
    PictureBox* Image20 = nullptr;
    PictureBox* Image21 = nullptr;
    PictureBox* Image22 = nullptr;
    RecordsPanel* Panel3 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildDesign();
    void FormCreate();
    // Places every element for the window's current size.
    void Relayout();
    // Runs one handler through the error report, then shows what changed.
    void Handle(const std::function<void()>& handler);
    // Counters and the game button's lamp from the game's state.
    void RefreshView();
    void StartAudio();
    // StartAudio once the first frame of the playfield has been painted.
    void StartAudioAfterFirstFrame();
    void FormClose();
    std::string FilePath(const char* name) const;
    // The well cell (column, row) under a playfield pixel; outside the well
    // for pixels outside it.
    std::pair<int, int> CellUnder(int x, int y) const;
    void StartNewGame();

    Settings settings_;
    QString appDir_;

    // The sound output outlives the players that use it.
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<EffectPlayer> effects_;
    std::unique_ptr<MusicPlayer> music_;
    std::unique_ptr<OptionSwitches> options_;

    Game game_;
    RecordsTable records_;
    CursorSlots cursors_;
    std::optional<FieldPainter> painter_;
    QImage lampGreen_;  // Image23's picture
    QImage lampRed_;    // Image19's picture
    bool lampRedShown_ = false;

    int paintBox1Width_ = 325;  // the playfield's width; the side panel fills the rest
    int image7Width_ = 100;     // the left title filler; the caption follows it

    std::unique_ptr<PopupMenus> menus_;
    WindowDragger* dragger_ = nullptr;
    std::unique_ptr<KeyPreview> keyPreview_;
    std::array<ShadowLabel*, 4> counters_{};
    bool audioStarted_ = false;
    int ticksRun_ = 0;

    // Declared last: they call into everything above and go first.
    TickTimer main_timer;
    StepDriver steps_;
};

}  // namespace pelm
