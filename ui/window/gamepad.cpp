#include "ui/window/gamepad.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "media/sdl_library.h"

#include <algorithm>
#include <utility>

namespace pelm {
namespace {

// A stick counts as pushed past half way and as let go below a quarter, so
// that a stick resting near the line does not flicker.
constexpr int StickPress = 16384;
constexpr int StickRelease = 8192;

}  // namespace

RepeatTiming Gamepad::KeyboardRepeat() {
    RepeatTiming timing;
    // The window system gives the rate; its delay is not published, and half
    // a second is the common desktop default.
    if (const auto* hints = QGuiApplication::styleHints()) {
        const int rate = hints->keyboardAutoRepeatRate();
        if (rate > 0) timing.periodMs = std::max(1000 / rate, 1);
    }
    return timing;
}

Gamepad::Gamepad(std::function<void(PadAction)> onAction, RepeatTiming repeat)
    : onAction_(std::move(onAction)), repeatTiming_(repeat) {
    clock_.start();
    now_ = [this] { return clock_.elapsed(); };
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
}

void Gamepad::Open() {
    if (opened_) return;
    opened_ = true;
    // Without SDL (it has said why) there is no pad to read.
    const SdlLibrary* sdl = LoadSdl();
    if (sdl == nullptr) return;
    // SDL would otherwise take SIGINT and SIGTERM, which the window handles.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    available_ = true;
    sdl->GameControllerEventState(SDL_ENABLE);
    // Pads already plugged in; their "added" events that follow find them open.
    for (int i = 0; i < sdl->NumJoysticks(); ++i) OpenDevice(i);
}

Gamepad::~Gamepad() {
    timer_.stop();
    // Open pads and the subsystem mean that SDL has loaded.
    for (const auto& pad : pads_) LoadedSdl()->GameControllerClose(pad->controller);
    pads_.clear();
    if (available_) LoadedSdl()->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

QString Gamepad::ConnectedPadName() const {
    if (pads_.empty()) return {};
    const char* name = LoadedSdl()->GameControllerName(pads_.front()->controller);
    return name != nullptr ? QString::fromUtf8(name) : QStringLiteral("Gamepad");
}

void Gamepad::SetGameState(bool running, int tickMs) {
    gameRunning_ = running;
    tickMs_ = tickMs;
    Reschedule();
}

std::optional<int> Gamepad::PollInterval() const {
    if (!timer_.isActive()) return std::nullopt;
    return timer_.interval();
}

void Gamepad::Reschedule() {
    const std::optional<int> interval = available_ ? PadPollInterval(Connected(), gameRunning_, tickMs_) : std::nullopt;
    if (!interval) {
        timer_.stop();
        return;
    }
    // Restarting on every report would keep pushing a slow poll away.
    if (!timer_.isActive() || timer_.interval() != *interval) timer_.start(*interval);
}

void Gamepad::OpenDevice(int deviceIndex) {
    const SdlLibrary& sdl = *LoadedSdl();  // only once the subsystem is up
    if (!sdl.IsGameController(deviceIndex)) return;
    SDL_GameController* controller = sdl.GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    const int32_t instance = sdl.JoystickInstanceID(sdl.GameControllerGetJoystick(controller));
    if (PadOf(instance)) {
        sdl.GameControllerClose(controller);  // SDL counts opens: drop the second
        return;
    }
    auto pad = std::make_shared<Pad>(repeatTiming_);
    pad->instance = instance;
    pad->controller = controller;
    pads_.push_back(std::move(pad));
    if (padsChanged_) padsChanged_();
}

void Gamepad::CloseDevice(int32_t instance) {
    const std::shared_ptr<Pad> pad = PadOf(instance);
    if (!pad) return;
    const int index = IndexOf(*pad);
    LoadedSdl()->GameControllerClose(pad->controller);
    pads_.erase(pads_.begin() + index);
    // Whatever was held on it is let go without acting: no bomb, no repeat.
    for (auto& source : pad->held)
        for (bool& h : source) h = false;
    pad->shoulder[0] = pad->shoulder[1] = false;
    pad->repeat.ReleaseAll();
    if (padsChanged_) padsChanged_();
    Emit(PadAction::Disconnected, index);
}

void Gamepad::Poll() {
    // A handler may open a message box whose event loop polls again from
    // inside an action: that box is then closed with the pad. Only locals are
    // walked here, so the outer poll goes on safely afterwards.
    ++polls_;
    if (!available_) return;
    const int64_t now = now_();
    // No window of SDL's exists, so what this pumps besides the pads is only
    // joystick and device news, which are let go.
    std::vector<SDL_Event> events;
    SDL_Event event;
    while (LoadedSdl()->PollEvent(&event) != 0) events.push_back(event);
    // A pad pulled out first "lets go" of everything it held, then goes: those
    // releases are no player's, and a shoulder let go that way must not fire.
    std::vector<SDL_JoystickID> removed;
    for (const SDL_Event& e : events)
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) removed.push_back(e.cdevice.which);
    for (const SDL_Event& e : events) {
        const bool fromRemoved =
            (e.type == SDL_CONTROLLERAXISMOTION && std::count(removed.begin(), removed.end(), e.caxis.which) > 0) ||
            ((e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) &&
             std::count(removed.begin(), removed.end(), e.cbutton.which) > 0);
        if (!fromRemoved) HandleEvent(e, now);
    }
    const std::vector<std::shared_ptr<Pad>> pads = pads_;
    for (const auto& pad : pads)
        for (const size_t channel : pad->repeat.Due(now)) {
            static constexpr PadAction Steps[] = {PadAction::Left,  PadAction::Right,   PadAction::Up,
                                                  PadAction::Down,  PadAction::AimLeft, PadAction::AimRight,
                                                  PadAction::AimUp, PadAction::AimDown};
            Emit(Steps[channel], IndexOf(*pad));
        }
    Reschedule();
}

void Gamepad::HandleEvent(const SDL_Event& event, int64_t now) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: OpenDevice(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: CloseDevice(event.cdevice.which); return;
        case SDL_CONTROLLERAXISMOTION: {
            const std::shared_ptr<Pad> pad = PadOf(event.caxis.which);
            if (!pad) return;
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: Stick(*pad, LeftStick, false, event.caxis.value, now); return;
                case SDL_CONTROLLER_AXIS_LEFTY: Stick(*pad, LeftStick, true, event.caxis.value, now); return;
                case SDL_CONTROLLER_AXIS_RIGHTX: Stick(*pad, RightStick, false, event.caxis.value, now); return;
                case SDL_CONTROLLER_AXIS_RIGHTY: Stick(*pad, RightStick, true, event.caxis.value, now); return;
                default: return;
            }
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: break;
        default: return;  // joystick-level news and anything else SDL queues
    }

    const std::shared_ptr<Pad> pad = PadOf(event.cbutton.which);
    if (!pad) return;
    const int index = IndexOf(*pad);
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad->held[Dpad][DirLeft] = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad->held[Dpad][DirRight] = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: pad->held[Dpad][DirUp] = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad->held[Dpad][DirDown] = down; break;
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_Y:
            if (down) Emit(PadAction::Rotate, index);
            return;
        case SDL_CONTROLLER_BUTTON_B:
            if (down) Emit(PadAction::Cancel, index);
            return;
        case SDL_CONTROLLER_BUTTON_START:
            if (down) Emit(PadAction::Pause, index);
            return;
        case SDL_CONTROLLER_BUTTON_BACK:
            if (down) Emit(PadAction::Menu, index);
            return;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: {
            const bool aimingBefore = pad->shoulder[0] || pad->shoulder[1];
            pad->shoulder[event.cbutton.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER ? 0 : 1] = down;
            const bool aiming = pad->shoulder[0] || pad->shoulder[1];
            if (aiming && !aimingBefore) Emit(PadAction::AimShow, index);
            // The D-pad changes from the column to the cursor and back.
            UpdateChannels(*pad, now);
            if (!aiming && aimingBefore) Emit(PadAction::AimFire, IndexOf(*pad));
            return;
        }
        default: return;
    }
    UpdateChannels(*pad, now);
}

void Gamepad::Stick(Pad& pad, Source source, bool vertical, int16_t value, int64_t now) {
    bool* h = pad.held[source];
    const size_t less = vertical ? DirUp : DirLeft;
    const size_t more = vertical ? DirDown : DirRight;
    // Past half way it is pushed; below a quarter it is let go; between, it stays.
    if (value <= -StickPress) h[less] = true;
    if (value > -StickRelease) h[less] = false;
    if (value >= StickPress) h[more] = true;
    if (value < StickRelease) h[more] = false;
    UpdateChannels(pad, now);
}

void Gamepad::UpdateChannels(Pad& pad, int64_t now) {
    const bool aiming = pad.shoulder[0] || pad.shoulder[1];
    for (size_t d = 0; d < DirectionCount; ++d) {
        const bool moveHeld = pad.held[LeftStick][d] || (pad.held[Dpad][d] && !aiming);
        const bool aimHeld = aiming && (pad.held[RightStick][d] || pad.held[Dpad][d]);
        if (pad.repeat.Set(MoveLeft + d, moveHeld, now)) {
            static constexpr PadAction Moves[] = {PadAction::Left, PadAction::Right, PadAction::Up, PadAction::Down};
            Emit(Moves[d], IndexOf(pad));
        }
        if (pad.repeat.Set(AimL + d, aimHeld, now)) {
            static constexpr PadAction Aims[] = {PadAction::AimLeft, PadAction::AimRight, PadAction::AimUp,
                                                 PadAction::AimDown};
            Emit(Aims[d], IndexOf(pad));
        }
    }
}

std::shared_ptr<Gamepad::Pad> Gamepad::PadOf(int32_t instance) const {
    for (const auto& pad : pads_)
        if (pad->instance == instance) return pad;
    return nullptr;
}

int Gamepad::IndexOf(const Pad& pad) const {
    for (size_t i = 0; i < pads_.size(); ++i)
        if (pads_[i].get() == &pad) return static_cast<int>(i);
    return -1;  // closed meanwhile
}

void Gamepad::Emit(PadAction action, int pad) {
    if (pad < 0 || !onAction_) return;  // a pad closed while its event was handled acts no more
    const int before = actingPad_;
    actingPad_ = pad;
    onAction_(action);
    actingPad_ = before;
}

}  // namespace pelm
