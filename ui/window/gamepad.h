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
// Pads plugged in before or during play are opened as they appear; each is
// read on its own (what one holds is not the other's), and ActingPad tells
// whose reading an action is (a match gives each person side its pad). The events
// are read by a timer whose pace PadPollInterval sets from what the window
// reports with SetGameState.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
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
    // Reads no pad until Open().
    explicit Gamepad(std::function<void(PadAction)> onAction, RepeatTiming repeat = RepeatTiming());
    ~Gamepad() override;
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Starts SDL's game-controller layer and opens the pads plugged in; once.
    // Starting it takes milliseconds (the device scan, SDL's session-bus
    // connection), so the window does it after its first frame.
    void Open();
    // SDL's game-controller layer started; without it there is never a pad.
    bool Available() const { return available_; }
    bool Connected() const { return !pads_.empty(); }
    // The name of the pad in use (the first one connected); empty without one.
    QString ConnectedPadName() const;
    // Pads connected now.
    int PadCount() const { return static_cast<int>(pads_.size()); }
    // While an action is handled: the pad it came from, 0 for the first
    // connected, 1 for the next, ... (an unplugged pad: the place it had).
    int ActingPad() const { return actingPad_; }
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
    // Direction channels: the column's (D-pad and left stick) and the cursor's.
    enum Channel : size_t { MoveLeft, MoveRight, MoveUp, MoveDown, AimL, AimR, AimU, AimD, ChannelCount };
    enum Source : size_t { Dpad, LeftStick, RightStick, SourceCount };
    enum Direction : size_t { DirLeft, DirRight, DirUp, DirDown, DirectionCount };
    // One pad and what it holds. Shared while an event of it is handled: a
    // handler's message box may poll again and close it meanwhile.
    struct Pad {
        explicit Pad(RepeatTiming timing) : repeat(timing) {}
        int32_t instance = -1;
        _SDL_GameController* controller = nullptr;
        bool held[SourceCount][DirectionCount] = {};
        bool shoulder[2] = {};  // left, right
        PadRepeat<ChannelCount> repeat;
    };

    void OpenDevice(int deviceIndex);
    void CloseDevice(int32_t instance);
    void HandleEvent(const SDL_Event& event, int64_t now);
    void Stick(Pad& pad, Source source, bool vertical, int16_t value, int64_t now);
    // Works out the pad's channels from its held sources and emits the fresh presses.
    void UpdateChannels(Pad& pad, int64_t now);
    void Reschedule();
    // The pad of an SDL instance, or null.
    std::shared_ptr<Pad> PadOf(int32_t instance) const;
    int IndexOf(const Pad& pad) const;
    void Emit(PadAction action, int pad);

    std::function<void(PadAction)> onAction_;
    std::function<int64_t()> now_;
    std::function<void()> padsChanged_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool available_ = false;
    bool opened_ = false;
    std::vector<std::shared_ptr<Pad>> pads_;
    RepeatTiming repeatTiming_;
    int actingPad_ = 0;
    bool gameRunning_ = false;
    int tickMs_ = 200;
    int polls_ = 0;

};

}  // namespace pelm
