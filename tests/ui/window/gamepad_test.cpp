// The gamepad through SDL's virtual joystick, no hardware: the reading pace,
// the repeat of a held direction, and the game played with the pad alone
// (moves, rotation, pause, the menu, a bomb through the cell cursor, the
// records panel, plugging in and pulling out).
#include <QApplication>
#include <QLabel>
#include <QEventLoop>
#include <QTimer>
#include <QMenu>
#include <QTest>

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/records_panel.h"
#include "ui/render/paint_box.h"
#include "ui/render/shadow_label.h"
#include "media/sdl_library.h"
#include "ui/window/gamepad.h"
#include "ui/window/pad_timing.h"
#include "ui/window/match_session.h"
#include "ui/window/popup_menus.h"

namespace pelm::test {
namespace {

// A pad plugged in for the test's life (or until Unplug), with every button
// and axis of a standard controller.
class VirtualPad {
public:
    // Starts SDL's controller subsystem first, since a virtual device can only be attached once
    // the joystick code runs. A failed attach is not reported here: joystick_ stays null and
    // Plugged() returns false, which is why tests assert on it before relying on the pad.
    VirtualPad() {
        // Keeps SDL from installing its own SIGINT and SIGTERM handlers, so Ctrl+C still ends the
        // test program. SDL reads the hint while starting, so it has to come before the init call.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL counts the starts of a subsystem, so this one and the Gamepad's own do not disturb
        // each other. The result is kept so that the destructor gives back only a start that
        // succeeded.
        subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        // Attached with the full count of standard axes and buttons and no hats, so an
        // SDL_CONTROLLER_ constant serves directly as the raw index in Button and Axis, and the
        // D-pad is four plain buttons.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0) joystick_ = SDL_JoystickOpen(index);
    }
    // The device is closed and detached while the subsystem still runs; after the quit there might
    // be no joystick code left to do it.
    ~VirtualPad() {
        Unplug();
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // The object owns an open joystick handle and one subsystem start; a copy would release both
    // twice.
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return joystick_ != nullptr; }
    // Sets only the virtual device's state. The code under test sees it at its next poll, so a
    // press and a release with no poll between them would pass unnoticed.
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    // Pulls the pad out as a player would, while the Gamepad may still hold it. It may be called
    // any number of times: the destructor runs it again after a test has already done so.
    void Unplug() {
        if (joystick_ == nullptr) return;
        // The instance id is read before the handle is closed, because the handle cannot be asked
        // afterwards.
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        // Detaching takes a device index, and indexes shift as pads come and go, so the index from
        // the constructor may now belong to another pad. The instance id stays with its device and
        // finds the present index.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

private:
    bool subsystem_ = false;
    SDL_Joystick* joystick_ = nullptr;
};

// Checks the choice of polling pace from three inputs: a connected pad gives the fast pace
// whatever the game does, a running game without one gives the slow search, and neither gives no
// polling at all.
TEST(PadPollInterval, OftenWithAPadSlowlyWithoutNeverWhileIdleWithout) {
    struct Case {
        bool connected;
        bool running;
        int tick;
        // nullopt means that the timer is off, not that the interval is zero.
        std::optional<int> interval;
    };
    const Case cases[] = {
        {true, true, 200, PadPollWhileConnectedMs},
        {true, false, 200, PadPollWhileConnectedMs},  // Start must still be seen
        {false, true, 200, PadLookForPadMs},
        {false, true, 2, PadLookForPadMs},
        {false, true, 5000, 5000},  // never faster than the tick
        {false, false, 200, std::nullopt},
        {false, false, 2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadPollInterval(c.connected, c.running, c.tick), c.interval)
            << "connected " << c.connected << " running " << c.running << " tick " << c.tick;
    // The table compares against the constant itself and would pass with any value small enough,
    // so its lower bound is checked apart.
    EXPECT_GE(PadLookForPadMs, 200) << "slower than the starting tick";
}

// Set reports whether a call is a new press, and Due returns the repeat steps owed since it was
// last asked. Times are passed in, so nothing here waits on a real clock.
TEST(PadRepeat, StepsAtThePressAfterTheDelayThenAtTheRate) {
    // Two controls, a delay of 500 ms before the first repeat and 40 ms between later ones.
    // Pressed at 1000, control 0 is due at 1500, 1540, 1580 and so on.
    PadRepeat<2> repeat(RepeatTiming{500, 40});
    EXPECT_TRUE(repeat.Set(0, true, 1000));
    EXPECT_FALSE(repeat.Set(0, true, 1010)) << "still held is no new press";
    struct Step {
        int64_t now;
        // One entry for each step owed, holding the control's index: {0, 0, 0} is three steps of
        // control 0.
        std::vector<size_t> due;
    };
    const Step steps[] = {{1499, {}},  {1500, {0}},
                          {1539, {}},  {1540, {0}},
                          {1580, {0}}, {1700, {0, 0, 0}} /* late: what a key would have given, at most 3 */,
                          {1705, {}}};
    // The rows share one PadRepeat and each call uses up the steps it returns, so their order
    // matters. After 1580 the steps of 1620, 1660 and 1700 are all owed at 1700; the next would be
    // 1740, so 1705 gives none.
    for (const Step& s : steps) EXPECT_EQ(repeat.Due(s.now), s.due) << "at " << s.now;
    repeat.Set(0, false, 1710);
    EXPECT_EQ(repeat.Due(5000), std::vector<size_t>{}) << "let go: no more steps";
    EXPECT_TRUE(repeat.Set(0, true, 6000)) << "a new press";
    // Pressed anew at 6000, the first repeat is due at 6500, so 6100 is still inside the delay.
    EXPECT_EQ(repeat.Due(6100), std::vector<size_t>{}) << "the delay starts again";
}

#if PELM_TEST_HOOKS
// Where SDL does not load there is no pad to read: nothing opens, nothing
// polls, and the game goes on.
TEST(GamepadWithoutSdl, IsNeverAvailable) {
    // The library name must be replaced before Open, which is where the pad would reach for SDL.
    UseSdlLibraryForTests("/nonexistent/libSDL2-2.0.so.0");
    // Capture begins before the pad is made, so that the message about the missing library is
    // caught whichever call prints it.
    testing::internal::CaptureStderr();
    {
        std::vector<PadAction> actions;
        Gamepad pad([&](PadAction a) { actions.push_back(a); });
        pad.Open();
        pad.Poll();
        // A running game without a pad would normally get the slow search for one; here the
        // interval must stay nullopt, because there is no library to search with.
        pad.SetGameState(true, 200);
        EXPECT_FALSE(pad.Available());
        EXPECT_FALSE(pad.Connected());
        EXPECT_EQ(pad.PollInterval(), std::nullopt);
        EXPECT_TRUE(actions.empty());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // The inner block has already destroyed the Gamepad, so the usual name comes back with no pad
    // in use, and before the last check, so later tests get the real library whatever that check
    // finds.
    UseSdlLibraryForTests(kSdlLibraryName);
    EXPECT_NE(said.find("pelm-balls: no sound and no gamepad: /nonexistent/libSDL2"), std::string::npos) << said;
}
#endif

// The pad class alone: which action each control gives.
class GamepadActionsTest : public ::testing::Test {
protected:
    // The virtual pad is a member, built before SetUp runs, so it is already attached when Open
    // looks for devices. Each test therefore starts with a connected pad and an empty action list.
    void SetUp() override {
        pad_ = std::make_unique<Gamepad>(
            [this](PadAction a) {
                // The action is recorded before also_ runs, because also_ may run an event loop in
                // which further actions arrive; this keeps the list in the order they were given.
                actions_.push_back(a);
                if (also_) also_(a);
            },
            RepeatTiming{500, 40});
        // The pad reads its time from now_, which changes only through PollAt, so repeats fall at
        // exact times however slow the machine is.
        pad_->SetClock([this] { return now_; });
        pad_->Open();
        ASSERT_TRUE(pad_->Available());
        ASSERT_TRUE(virtual_.Plugged()) << SDL_GetError();
        pad_->Poll();
        ASSERT_TRUE(pad_->Connected());
        // Drops whatever the connection itself reported, so that tests see only the actions of
        // their own input.
        actions_.clear();
    }
    // Moves the clock, polls once and returns just what that poll gave. The result is a copy, so a
    // test may keep it across the next call, which clears the list.
    std::vector<PadAction> PollAt(int64_t now) {
        now_ = now;
        actions_.clear();
        pad_->Poll();
        return actions_;
    }

    // Declared before pad_ and so destroyed after it: the Gamepad goes while its device and SDL
    // are still there.
    VirtualPad virtual_;
    // An extra reaction that a test may install; it runs inside the pad's own callback, in the
    // middle of a poll. Empty by default.
    std::function<void(PadAction)> also_;
    std::unique_ptr<Gamepad> pad_;
    std::vector<PadAction> actions_;
    int64_t now_ = 0;
};

using Actions = std::vector<PadAction>;

// Each button is pressed and released in turn with a poll after each change. The clock stays at 0,
// so no repeat can fall due and mix with the presses.
TEST_F(GamepadActionsTest, ButtonsGiveTheirActionsOnPressOnly) {
    struct Case {
        SDL_GameControllerButton button;
        // An empty list means that the button is read but does nothing, as for X.
        Actions press;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, {PadAction::Rotate}},
        {SDL_CONTROLLER_BUTTON_Y, {PadAction::Rotate}},
        {SDL_CONTROLLER_BUTTON_B, {PadAction::Cancel}},
        {SDL_CONTROLLER_BUTTON_START, {PadAction::Pause}},
        {SDL_CONTROLLER_BUTTON_BACK, {PadAction::Menu}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {PadAction::Left}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {PadAction::Right}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {PadAction::Down}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {PadAction::Up}},
        {SDL_CONTROLLER_BUTTON_X, {}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {PadAction::AimShow}},
    };
    for (const Case& c : cases) {
        virtual_.Button(c.button, true);
        EXPECT_EQ(PollAt(0), c.press) << "button " << c.button;
        virtual_.Button(c.button, false);
        const Actions release = PollAt(0);
        // The shoulder is the exception to acting on the press alone: pressing it shows the cell
        // cursor and letting it go fires.
        if (c.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER)
            EXPECT_EQ(release, Actions{PadAction::AimFire});
        else
            EXPECT_EQ(release, Actions{}) << "button " << c.button;
    }
}

// A handler that opens a message box runs an event loop inside an action;
// the pad must still reach that box, or it could never be closed with the pad.
TEST_F(GamepadActionsTest, ThePadIsReadInsideAnActionsOwnEventLoop) {
    pad_->SetGameState(false, 200);  // connected: read often, also while paused
    ASSERT_EQ(pad_->PollInterval(), PadPollWhileConnectedMs);
    bool rotateInside = false;
    QEventLoop* box = nullptr;
    // Back gives Menu, whose handler stands in for a message box: it runs a loop, and A is pressed
    // only inside it. Nobody polls by hand there, so Rotate can arrive only if the pad's own timer
    // still reads the device while the outer poll has not returned.
    also_ = [&](PadAction a) {
        if (a == PadAction::Menu) {
            QEventLoop loop;
            box = &loop;
            virtual_.Button(SDL_CONTROLLER_BUTTON_A, true);
            // If the press never gets through, the loop ends after three seconds and the test
            // fails instead of hanging.
            QTimer::singleShot(3000, &loop, &QEventLoop::quit);
            loop.exec();
            // The loop is about to be destroyed; with box null, a later Rotate cannot call quit on
            // it.
            box = nullptr;
        } else if (a == PadAction::Rotate && box != nullptr) {
            rotateInside = true;
            box->quit();
        }
    };
    virtual_.Button(SDL_CONTROLLER_BUTTON_BACK, true);
    // Returns only when the nested loop has ended, so the result can be checked right after it.
    PollAt(0);
    EXPECT_TRUE(rotateInside);
}

TEST_F(GamepadActionsTest, AHeldDirectionRepeatsLikeAHeldKey) {
    virtual_.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(PollAt(0), Actions{PadAction::Right});
    EXPECT_EQ(PollAt(499), Actions{});
    EXPECT_EQ(PollAt(500), Actions{PadAction::Right});
    EXPECT_EQ(PollAt(540), Actions{PadAction::Right});
    virtual_.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    // Repeats from 580 onwards were owed by now, but the release is seen in the same poll and
    // cancels them.
    EXPECT_EQ(PollAt(900), Actions{});
}

// An axis runs from -32768 to 32767, so half way is about 16384 and a quarter about 8192. The gap
// between pushing and letting go keeps a stick resting near one limit from giving a stream of
// presses: -10000 starts nothing from rest but keeps a push held.
TEST_F(GamepadActionsTest, TheLeftStickMovesPastHalfWayAndLetsGoBelowAQuarter) {
    struct Step {
        int16_t x;
        Actions actions;
    };
    const Step steps[] = {
        {-10000, {}},                 // not yet half way
        {-20000, {PadAction::Left}},  // pushed
        {-10000, {}},                 // still held, no new press
        {-5000, {}},                  // let go
        {-20000, {PadAction::Left}},  // pushed again: a new step
        {20000, {PadAction::Right}},  // flicked over
        {0, {}},
    };
    // The steps build on one another, since -10000 means different things before and after a push.
    // The clock stands at 0, so an empty result means no new press and not merely a repeat not yet
    // due.
    for (const Step& s : steps) {
        virtual_.Axis(SDL_CONTROLLER_AXIS_LEFTX, s.x);
        EXPECT_EQ(PollAt(0), s.actions) << "x " << s.x;
    }
    // SDL's vertical axes grow downwards, so a positive value is Down.
    virtual_.Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(PollAt(0), Actions{PadAction::Down});
    virtual_.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    PollAt(0);
}

TEST_F(GamepadActionsTest, WhileAShoulderIsHeldTheDpadAndRightStickMoveTheCursor) {
    virtual_.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_EQ(PollAt(0), Actions{PadAction::AimShow});
    virtual_.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(PollAt(0), Actions{PadAction::AimLeft}) << "the column does not move";
    // The press was at 0, so 500 is exactly the end of the repeat delay.
    EXPECT_EQ(PollAt(500), Actions{PadAction::AimLeft}) << "the cursor repeats too";
    virtual_.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    virtual_.Axis(SDL_CONTROLLER_AXIS_RIGHTY, -30000);
    // The D-pad was let go before this poll, so its overdue repeats are dropped and only the
    // stick's new push is reported.
    EXPECT_EQ(PollAt(600), Actions{PadAction::AimUp});
    virtual_.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    virtual_.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    // The stick is centred before the shoulder is let go, so the release stands alone in this
    // poll.
    EXPECT_EQ(PollAt(700), Actions{PadAction::AimFire});
    // Without a shoulder the right stick does nothing.
    virtual_.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000);
    EXPECT_EQ(PollAt(800), Actions{});
}

TEST_F(GamepadActionsTest, UnpluggingLetsGoOfEverythingWithoutFiring) {
    virtual_.Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    virtual_.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    virtual_.Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    // All three inputs arrive in one poll. The D-pad's down already counts as a cursor move
    // because a shoulder is held, while the left stick still moves the column.
    Actions held = PollAt(0);
    std::sort(held.begin(), held.end());  // SDL reports axes before buttons
    EXPECT_EQ(held, (Actions{PadAction::Left, PadAction::AimShow, PadAction::AimDown}));
    virtual_.Unplug();
    // Exactly one action: letting go of the held shoulder would normally give AimFire, and a lost
    // pad must not spend a bomb.
    EXPECT_EQ(PollAt(100), Actions{PadAction::Disconnected});
    EXPECT_FALSE(pad_->Connected());
    EXPECT_TRUE(pad_->ConnectedPadName().isEmpty());
    // Far past the 500 ms delay, when both held directions would have been repeating.
    EXPECT_EQ(PollAt(2000), Actions{}) << "no repeats of what was held";
}

// The window played with the pad.
class GamepadWindowTest : public MainWindowTest {
protected:
    // The window as the player gets it: shown, its pad layer started after
    // the first frame.
    MainWindow& OpenWindow() {
        MainWindow& window = ShownWindow();
        // The pad layer starts from the event loop, so the wait has to run events. EXPECT is used
        // because ASSERT can only leave a function that returns void.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.Pad().Available(); }, 3000));
        return window;
    }
    // Puts a known column at a known place at the start of a tick, so that tests can state exact
    // positions, ball orders and phases instead of depending on what the new game dealt.
    MainWindow& MakePlayingWindow() {
        MainWindow& window = OpenWindow();
        GameState& s = window.Rules().EditState();
        s.Piece = {1, 2, 3};
        s.PieceX = 5;
        s.PieceY = 2;
        s.FallOffset = 2.0;
        s.TickPhase = 0;
        return window;
    }
    void Press(MainWindow& window, SDL_GameControllerButton button) { Press(pad_, window, button); }
    // Polls after the press and again after the release, so both edges are seen. The static form
    // serves tests that have a second pad.
    static void Press(VirtualPad& pad, MainWindow& window, SDL_GameControllerButton button) {
        pad.Button(button, true);
        window.Pad().Poll();
        pad.Button(button, false);
        window.Pad().Poll();
    }
    // Plugged in before the test body runs, so a test that needs a start without a pad has to
    // unplug it first.
    VirtualPad pad_;
};

TEST_F(GamepadWindowTest, APadPluggedInIsFoundAndNamed) {
    pad_.Unplug();
    MainWindow& window = OpenWindow();
    EXPECT_FALSE(window.Pad().Connected());
    EXPECT_TRUE(window.Pad().ConnectedPadName().isEmpty());
    VirtualPad later;  // plugged in during play
    ASSERT_TRUE(later.Plugged()) << SDL_GetError();
    // One poll is enough to find a new pad; the test need not wait for the slow timer.
    window.Pad().Poll();
    EXPECT_TRUE(window.Pad().Connected());
    EXPECT_EQ(window.Pad().ConnectedPadName(), QStringLiteral("Virtual Controller"));
    EXPECT_EQ(window.Pad().PollInterval(), PadPollWhileConnectedMs);
}

// The settings name the pad in use when they open and as pads come and go.
TEST_F(GamepadWindowTest, TheSettingsNameThePadAsItComesAndGoes) {
    ASSERT_TRUE(pad_.Plugged()) << SDL_GetError();
    MainWindow& window = OpenWindow();
    window.Menus().settings->trigger();
    ASSERT_NE(window.SettingsWindow(), nullptr);
    // The label is found once and its pointer kept: the open window must change this same label as
    // pads come and go.
    auto* name = window.SettingsWindow()->findChild<QLabel*>(QStringLiteral("PadName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Virtual Controller"));
    pad_.Unplug();
    window.Pad().Poll();
    EXPECT_EQ(name->text(), QStringLiteral("не подключён"));
    VirtualPad later;
    ASSERT_TRUE(later.Plugged()) << SDL_GetError();
    window.Pad().Poll();
    EXPECT_EQ(name->text(), QStringLiteral("Virtual Controller"));
}

TEST_F(GamepadWindowTest, APadPluggedInBeforeStartIsFound) {
    ASSERT_TRUE(pad_.Plugged()) << SDL_GetError();
    MainWindow& window = OpenWindow();
    EXPECT_TRUE(window.Pad().Connected());
}

// The pad layer's device scan waits for the first frame, and then starts
// without any action of the player's.
TEST_F(GamepadWindowTest, ThePadIsOpenedOnceTheWindowHasShownItsFirstFrame) {
    ASSERT_TRUE(pad_.Plugged()) << SDL_GetError();
    MainWindow& window = MakeWindow();
    // Gives anything queued while the window was made its chance to run, so the checks below would
    // catch a start that does not wait for the window to be shown.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.Pad().Available()) << "started before the window was shown";
    EXPECT_FALSE(window.Pad().Connected());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Pad().Connected(); }, 3000));
    EXPECT_EQ(window.Pad().PollInterval(), PadPollWhileConnectedMs) << "read at the pace of a connected pad";
}

TEST_F(GamepadWindowTest, MovesRotationAndDropGoThroughTheRulesOfTheKeys) {
    MainWindow& window = MakePlayingWindow();
    // The column stands at x 5 with its balls in rows 2 to 4. Cell (4, 4) is free, so the first
    // move left succeeds, and this ball stops the second.
    window.Rules().EditState().Board[3][4] = 6;  // beside the column's lowest ball at x 3
    // A reference to the live state, so each check below reads what the last press left.
    const GameState& s = window.Rules().State();
    struct Case {
        SDL_GameControllerButton button;
        int pieceX;
        Column piece;
        int tickPhase;
    };
    // The rows run on from one another: each expects the state left by the row before plus its own
    // button. A rotation moves the first ball to the end, {1, 2, 3} to {2, 3, 1} and then {3, 1,
    // 2}.
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 4, {1, 2, 3}, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 4, {1, 2, 3}, 0},  // blocked by the ball, as for the key
        {SDL_CONTROLLER_BUTTON_A, 4, {2, 3, 1}, 0},
        {SDL_CONTROLLER_BUTTON_Y, 4, {3, 1, 2}, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 5, {3, 1, 2}, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 5, {3, 1, 2}, 1},  // one tick at once
    };
    for (const Case& c : cases) {
        Press(window, c.button);
        EXPECT_EQ(s.PieceX, c.pieceX) << "button " << c.button;
        EXPECT_EQ(s.Piece, c.piece) << "button " << c.button;
        EXPECT_EQ(s.TickPhase, c.tickPhase) << "button " << c.button;
    }
    // Paused, the pad moves nothing, as the keys do not.
    Press(window, SDL_CONTROLLER_BUTTON_START);
    Press(window, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Press(window, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(s.PieceX, 5);
    EXPECT_EQ(s.Piece, (Column{3, 1, 2}));
}

TEST_F(GamepadWindowTest, StartTogglesThePauseAndItsLamp) {
    MainWindow& window = MakePlayingWindow();
    ASSERT_TRUE(window.MainTimer().Enabled());
    Press(window, SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(window.MainTimer().Enabled());
    EXPECT_TRUE(window.Rules().State().Paused);
    Press(window, SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(window.MainTimer().Enabled());
    EXPECT_FALSE(window.Rules().State().Paused);
}

TEST_F(GamepadWindowTest, BackOpensTheGameMenuWhichThePadThenWorks) {
    MainWindow& window = MakePlayingWindow();
    window.Rules().EditState().Score = 70;
    Press(window, SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Menus().gameMenu->isVisible(); }, 1000));
    Press(window, SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(window.Menus().gameMenu->isVisible()) << "B closes it";
    // The score set above survives, which shows that closing the menu did not choose "Новая"; the
    // same score falling to 0 below shows that A did.
    EXPECT_EQ(window.Rules().State().Score, 70);

    Press(window, SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Menus().gameMenu->isVisible(); }, 1000));
    Press(window, SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first item, "Новая"
    EXPECT_EQ(window.Menus().gameMenu->activeAction(), window.Menus().newGame);
    EXPECT_EQ(window.Rules().State().PieceX, 5) << "the column stays while the menu has the pad";
    Press(window, SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(window.Menus().gameMenu->isVisible());
    EXPECT_EQ(window.Rules().State().Score, 0) << "a new game was started";
}

TEST_F(GamepadWindowTest, ABombIsFiredThroughTheCellCursorAsAClickThere) {
    MainWindow& window = MakePlayingWindow();
    GameState& s = window.Rules().EditState();
    s.Board[3][RowCount - 1] = 2;
    s.Board[4][RowCount - 1] = 5;
    const int cell = window.CellSize();

    pad_.Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    window.Pad().Poll();
    ASSERT_EQ(window.PadCursor(), QPoint(ColCount / 2, RowCount - 1)) << "the cursor starts at the bottom middle";
    Press(window, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    Press(window, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // The stick goes straight from one end to the other with no stop in the middle, and each poll
    // must give one cursor step, so the cursor ends in the row it began in.
    pad_.Axis(SDL_CONTROLLER_AXIS_RIGHTY, -30000);  // up one, and back down
    window.Pad().Poll();
    pad_.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 30000);
    window.Pad().Poll();
    pad_.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    window.Pad().Poll();
    EXPECT_EQ(window.PadCursor(), QPoint(3, RowCount - 1));
    EXPECT_EQ(s.PieceX, 5) << "the D-pad moved the cursor, not the column";
    // The painter shows it: the ring's white just inside the cell's edge.
    const QImage shown = window.Screen().playfield->grab().toImage();
    // Column 3 starts at 3 * cell pixels, so this looks one pixel inside its left edge, half way
    // down the bottom row, away from the corners and the ball's middle.
    EXPECT_EQ(shown.pixel(3 * cell + 1, (RowCount - 1) * cell + cell / 2), qRgb(255, 255, 255));
    EXPECT_EQ(window.Screen().bombsCounter->text(), QStringLiteral("3"));

    pad_.Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    window.Pad().Poll();
    EXPECT_EQ(window.PadCursor(), std::nullopt);
    EXPECT_TRUE(window.Rules().Resolving()) << "the ball goes as under a click";
    EXPECT_EQ(window.Screen().bombsCounter->text(), QStringLiteral("2"));

    // A second bomb while that resolution runs is ignored, as a click is.
    pad_.Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    window.Pad().Poll();
    // The cursor can still be opened and moved while the balls resolve; what must not change is
    // the bomb count after the release.
    Press(window, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    pad_.Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    window.Pad().Poll();
    EXPECT_EQ(window.Screen().bombsCounter->text(), QStringLiteral("2"));
}

TEST_F(GamepadWindowTest, TheBombFollowsTheClickRules) {
    struct Case {
        const char* name;
        bool paused;
        int col;
        const char* bombsAfter;
    };
    // The only ball placed is in column 4, so column 6 is empty, and the paused case aims at the
    // same ball as the first one: only the pause makes the difference.
    const Case cases[] = {
        {"over a ball", false, 4, "2"},
        {"over an empty cell", false, 6, "3"},
        {"while paused", true, 4, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow& window = MakePlayingWindow();
        window.Rules().EditState().Board[4][RowCount - 1] = 1;
        if (c.paused) Press(window, SDL_CONTROLLER_BUTTON_START);
        pad_.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
        window.Pad().Poll();
        // Signed distance from the cursor's starting column, which is 5: column 4 gives -1, one
        // press left, and column 6 gives 1, one press right.
        const int steps = c.col - ColCount / 2;
        for (int i = 0; i < std::abs(steps); ++i)
            Press(window, steps < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        pad_.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
        window.Pad().Poll();
        EXPECT_EQ(window.Screen().bombsCounter->text(), QString::fromLatin1(c.bombsAfter));
    }
}

TEST_F(GamepadWindowTest, AConfirmsTheNameInTheRecordsPanel) {
    MainWindow& window = MakePlayingWindow();
    window.Rules().EditState().Score = 250;
    window.GameOver();
    ASSERT_TRUE(window.RecordsScreen().isVisibleTo(&window));
    ASSERT_TRUE(window.RecordsScreen().IsNewGameMode());
    const int row = window.Records().RecordSlot();
    ASSERT_LT(row, NoRecordSlot);
    // Taken before the panel is confirmed, to show afterwards that A accepted the name without
    // altering it.
    const std::string name = window.Records().Row(row).name;
    Press(window, SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(window.RecordsScreen().isVisibleTo(&window));
    EXPECT_TRUE(window.MainTimer().Enabled()) << "the next game runs";
    EXPECT_EQ(window.Rules().State().Score, 0);
    EXPECT_EQ(window.Records().Row(row).name, name) << "the name as it stood";
    EXPECT_EQ(window.Records().Row(row).score, "250");
}

TEST_F(GamepadWindowTest, UnpluggingPausesARunningGameAndLeavesAPausedOnePaused) {
    pad_.Unplug();  // one pad: its own releases on unplugging are what must not fire
    for (const bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore ? "paused before" : "running before");
        // A fresh pad for each round, plugged in before the window opens so that it is connected
        // from the start.
        VirtualPad pad;
        MainWindow& window = MakePlayingWindow();
        // With a ball there a stray shot would cost a bomb, so the count still being 3 shows that
        // nothing was fired.
        window.Rules().EditState().Board[ColCount / 2][RowCount - 1] = 2;  // under the cursor
        ASSERT_TRUE(window.Pad().Connected());
        // Tells setting the pause from toggling it: a toggle on unplugging would set this game
        // running again.
        if (pausedBefore) window.OnPauseButton();
        pad.Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
        window.Pad().Poll();
        ASSERT_TRUE(window.PadCursor().has_value());
        pad.Unplug();
        window.Pad().Poll();
        EXPECT_FALSE(window.Pad().Connected());
        EXPECT_FALSE(window.MainTimer().Enabled());
        EXPECT_TRUE(window.Rules().State().Paused);
        EXPECT_EQ(window.PadCursor(), std::nullopt) << "the cursor goes, nothing fires";
        EXPECT_EQ(window.Screen().bombsCounter->text(), QStringLiteral("3"));
        EXPECT_EQ(window.Pad().PollInterval(), std::nullopt) << "paused with no pad: no reading";
    }
}

// The idle check: paused with no pad, the pad's timer is off and nothing reads
// it; running with no pad it reads slowly; with a pad, often.
TEST_F(GamepadWindowTest, PausedWithNoPadThePadIsLeftAlone) {
    pad_.Unplug();
    MainWindow& window = MakePlayingWindow();
    window.OnPauseButton();  // pause (a handler: the pace follows)
    ASSERT_FALSE(window.MainTimer().Enabled());
    EXPECT_EQ(window.Pad().PollInterval(), std::nullopt);
    const int polls = window.Pad().Polls();
    // The same wait is used below with the game running, where it must bring at least one poll, so
    // silence here is not just a wait that was too short.
    QTest::qWait(1300);
    EXPECT_EQ(window.Pad().Polls(), polls) << "woken while paused with no pad";

    window.OnPauseButton();  // running again
    EXPECT_EQ(window.Pad().PollInterval(), PadLookForPadMs);
    QTest::qWait(1300);
    EXPECT_GE(window.Pad().Polls(), polls + 1) << "a pad plugged in now would be seen";
    VirtualPad later;
    // No poll by hand: the pad's own timer has to find the new device and then change to the fast
    // pace.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Pad().Connected(); }, 3000));
    EXPECT_EQ(window.Pad().PollInterval(), PadPollWhileConnectedMs);
}

// Two pads are read apart: in a match of two people the first pad plays the
// left side and the second the right, each moving only its own column; what
// one pad holds does not stop the other.
TEST_F(GamepadWindowTest, TwoPadsPlayTheTwoPersonSidesOfAMatch) {
    ASSERT_TRUE(pad_.Plugged()) << SDL_GetError();
    VirtualPad second;
    ASSERT_TRUE(second.Plugged()) << SDL_GetError();
    MainWindow& window = OpenWindow();
    // Takes in both devices before the match starts, since the sides are played by the pads in the
    // order they were plugged in.
    window.Pad().Poll();
    ASSERT_EQ(window.Pad().PadCount(), 2);
    window.StartMatch(MatchSetup{});
    // Looks the side up anew at each call, so it gives the present column position; left and right
    // below keep the starting ones.
    const auto x = [&window](Side side) { return window.CurrentMatch()->Rules().SideGame(side).State().PieceX; };
    const int32_t left = x(Side::Left);
    const int32_t right = x(Side::Right);
    pad_.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);  // held on the first pad
    window.Pad().Poll();
    EXPECT_EQ(x(Side::Left), left - 1);
    EXPECT_EQ(x(Side::Right), right);
    // Two polls pass here while the first pad still holds left, which shows that a poll does not
    // take the other pad's held button for a new press.
    Press(second, window, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(x(Side::Right), right + 1);
    EXPECT_EQ(x(Side::Left), left - 1) << "the first pad's held left did not repeat on the second's press";
    pad_.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    window.Pad().Poll();
    // The second pad unplugged pauses the match.
    second.Unplug();
    window.Pad().Poll();
    EXPECT_EQ(window.Pad().PadCount(), 1);
    // One pad is still connected, yet the match pauses, because the side that lost its pad can no
    // longer be played with it.
    EXPECT_TRUE(window.CurrentMatch()->PlayerPaused());
}

}  // namespace
}  // namespace pelm::test
