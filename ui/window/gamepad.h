// The gamepad: SDL's game-controller layer, read from the Qt event loop, turned
// into the player's actions. The window decides what an action does where (the
// game, the records panel, an open menu); this class only knows the pad.
//
//   D-pad, left stick   Left / Right / Down / Up, repeating while held as a key does
//   A, Y                Rotate (A also confirms in the records panel and menus)
//   B                   Cancel (closes a menu)
//   Start               Pause
//   Back                Menu
//   either shoulder     AimShow when pressed; while held the right stick and the
//                       D-pad give AimLeft / AimRight / AimUp / AimDown (repeating);
//                       AimFire when the last shoulder is released
//   pad unplugged       Disconnected
//
// Pads plugged in before or during play are opened as they appear. The events
// are read by a timer whose pace PadPollInterval sets from what the window
// reports with SetGameState.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ui/window/pad_action.h"
#include "ui/window/pad_timing.h"

struct _SDL_GameController;
union SDL_Event;

namespace pelm {

class Gamepad : public QObject {
public:
    explicit Gamepad(std::function<void(PadAction)> onAction, RepeatTiming repeat = RepeatTiming());
    ~Gamepad() override;
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // SDL's game-controller layer started; without it there is never a pad.
    bool Available() const { return available_; }
    bool Connected() const { return !pads_.empty(); }
    // The name of the pad in use (the first one connected); empty without one.
    QString ConnectedPadName() const;
    // Called after a pad is opened or closed (the settings show its name).
    void OnPadsChanged(std::function<void()> changed) { padsChanged_ = std::move(changed); }

    // The game runs (its tick timer is on) with this tick: sets the reading pace.
    void SetGameState(bool running, int tickMs);
    // The reading timer's interval; none while it is stopped.
    std::optional<int> PollInterval() const;
    // Times the events were read, to show an idle game is left alone.
    int Polls() const { return polls_; }

    // Reads every waiting pad event, turning it into actions, then gives the
    // repeats of held directions that are due. The timer calls it.
    void Poll();
    // The clock of the repeats, in milliseconds (tests step it by hand).
    void SetClock(std::function<int64_t()> nowMs) { now_ = std::move(nowMs); }
    // The keyboard's repeat timing, from the window system.
    static RepeatTiming KeyboardRepeat();

private:
    struct Pad {
        int32_t instance = -1;
        _SDL_GameController* controller = nullptr;
    };
    // Direction channels: the column's (D-pad and left stick) and the cursor's.
    enum Channel : size_t { MoveLeft, MoveRight, MoveUp, MoveDown, AimL, AimR, AimU, AimD, ChannelCount };
    enum Source : size_t { Dpad, LeftStick, RightStick, SourceCount };
    enum Direction : size_t { DirLeft, DirRight, DirUp, DirDown, DirectionCount };

    void OpenDevice(int deviceIndex);
    void CloseDevice(int32_t instance);
    void HandleEvent(const SDL_Event& event, int64_t now);
    void Stick(Source source, bool vertical, int16_t value, int64_t now);
    // Works out the channels from the held sources and emits the fresh presses.
    void UpdateChannels(int64_t now);
    void Reschedule();
    void Emit(PadAction action);

    std::function<void(PadAction)> onAction_;
    std::function<int64_t()> now_;
    std::function<void()> padsChanged_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool available_ = false;
    std::vector<Pad> pads_;
    bool gameRunning_ = false;
    int tickMs_ = 200;
    int polls_ = 0;

    bool held_[SourceCount][DirectionCount] = {};
    bool shoulder_[2] = {};  // left, right
    PadRepeat<ChannelCount> repeat_;
};

}  // namespace pelm
