// The tick timer's contract with the game: no tick before start-up is done,
// one tick at a time, the next wait only after the handler and any hold, a
// restart on every real change and on nothing else. The timer runs on a clock
// the tests move by hand, so every time below is exact; one test runs it on
// the event loop's own clock.
#include "ui/render/tick_timer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "tests/ui/render/manual_wait.h"
#include "tests/ui/render/wait_until.h"

namespace pelm {
namespace {

using test::ManualWait;
using test::WaitUntil;

// A tick timer on a hand-moved clock, and the clock.
struct ManualTimer {
    ManualWait* clock;
    std::unique_ptr<TickTimer> timer;
};

ManualTimer MakeManualTimer() {
    auto wait = std::make_unique<ManualWait>();
    ManualWait* clock = wait.get();
    return {clock, std::make_unique<TickTimer>(std::move(wait))};
}

class TickTimerTest : public ::testing::Test {
protected:
    ManualTimer made = MakeManualTimer();
    ManualWait& clock = *made.clock;
    TickTimer& timer = *made.timer;
    std::vector<int64_t> starts;  // when each tick's handler began
    std::vector<int64_t> ends;    // and when it returned
    std::function<void()> body;   // what the handler does besides logging

    void SetUp() override {
        timer.SetHandler([this] {
            starts.push_back(clock.Now());
            if (body) body();
            ends.push_back(clock.Now());
        });
    }
    int Ticks() const { return static_cast<int>(starts.size()); }
};

TEST_F(TickTimerTest, IsEnabledAt200ButSilentUntilStarted) {
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 200);
    EXPECT_FALSE(timer.Started());
    timer.SetInterval(5);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    clock.Advance(10'000);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_FALSE(timer.Waiting());

    timer.Start();
    EXPECT_TRUE(timer.Waiting());
    clock.Advance(15);
    EXPECT_EQ(starts, (std::vector<int64_t>{10'005, 10'010, 10'015}));
}

TEST_F(TickTimerTest, IntervalZeroBecomesOneSecond) {
    struct Case {
        uint16_t set;
        uint16_t read;
    };
    const Case cases[] = {{0, 1000}, {1, 1}, {2, 2}, {65535, 65535}, {200, 200}, {0, 1000}};
    for (const Case& c : cases) {
        timer.SetInterval(c.set);
        EXPECT_EQ(timer.Interval(), c.read) << "set " << c.set;
    }
}

TEST_F(TickTimerTest, DisabledOrHeldGivesNoTicksUntilEnabledOrReleased) {
    struct Case {
        const char* name;
        std::function<void()> stop;
        std::function<void()> go;
    };
    const Case cases[] = {
        {"disabled", [&] { timer.SetEnabled(false); }, [&] { timer.SetEnabled(true); }},
        {"held", [&] { timer.Hold(); }, [&] { timer.Release(); }},
    };
    timer.SetInterval(5);
    timer.Start();
    clock.Advance(3);
    for (const Case& c : cases) {
        c.stop();
        const int before = Ticks();
        clock.Advance(300);
        EXPECT_EQ(Ticks(), before) << c.name;
        EXPECT_FALSE(timer.Waiting()) << c.name;
        const int64_t goneAt = clock.Now();
        c.go();
        clock.Advance(5);
        ASSERT_EQ(Ticks(), before + 1) << c.name;
        EXPECT_EQ(starts.back(), goneAt + 5) << c.name;
    }
}

// Each action is repeated every 100 ms for 1.6 s, each case on a timer of its
// own. One that restarts the wait keeps a 1-second timer from ever ticking;
// one that must not restart it lets a 400 ms timer tick four times and a
// 1-second timer once.
TEST(TickTimerRestartTest, RestartsOnRealChangesOnly) {
    struct Case {
        const char* name;
        uint16_t interval;
        std::function<void(TickTimer&, int)> act;
        int ticks;
    };
    const Case cases[] = {
        {"same interval", 400, [](TickTimer& t, int) { t.SetInterval(400); }, 4},
        {"enabled again", 400, [](TickTimer& t, int) { t.SetEnabled(true); }, 4},
        {"release unheld", 400, [](TickTimer& t, int) { t.Release(); }, 4},
        {"start again", 400, [](TickTimer& t, int) { t.Start(); }, 4},
        {"interval 0 while 1000", 1000, [](TickTimer& t, int) { t.SetInterval(0); }, 1},
        {"new interval", 1000, [](TickTimer& t, int i) { t.SetInterval(i % 2 == 0 ? 999 : 1000); }, 0},
        {"off and on", 1000,
         [](TickTimer& t, int) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         0},
        {"hold and release", 1000,
         [](TickTimer& t, int) {
             t.Hold();
             t.Release();
         },
         0},
    };
    for (const Case& c : cases) {
        auto [clock, timer] = MakeManualTimer();
        int ticks = 0;
        timer->SetHandler([&ticks] { ++ticks; });
        timer->SetInterval(c.interval);
        timer->Start();
        for (int i = 0; i < 16; ++i) {
            clock->Advance(100);
            c.act(*timer, i);
        }
        EXPECT_EQ(ticks, c.ticks) << c.name;
    }
}

// The change comes 100 ms into a 1-second wait: the tick then waits the new
// 1.2 s from the change, not what was left of the old wait.
TEST_F(TickTimerTest, ChangeStartsAFullIntervalFromTheChange) {
    timer.SetInterval(1000);
    timer.Start();
    clock.Advance(100);
    timer.SetInterval(1200);
    clock.Advance(1199);
    EXPECT_EQ(Ticks(), 0);
    clock.Advance(1);
    EXPECT_EQ(starts, (std::vector<int64_t>{1300}));
}

TEST_F(TickTimerTest, ReleaseStartsAFullInterval) {
    timer.SetInterval(150);
    timer.Start();
    body = [&] {
        if (Ticks() == 1) timer.Hold();
    };  // as the window does when a landing starts a resolution
    clock.Advance(150 + 400);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_TRUE(timer.Held());
    timer.Release();
    clock.Advance(150);
    EXPECT_EQ(starts, (std::vector<int64_t>{150, 700}));
}

// A handler that takes longer than the interval, or that lets events run
// (as a message box does) and changes the interval meanwhile, is never
// entered twice, and the next tick waits a full interval after it returned:
// nothing is queued or caught up.
TEST_F(TickTimerTest, OneTickAtATimeAndAFullWaitAfterEach) {
    struct Case {
        const char* name;
        std::function<void()> work;
        int interval;  // the wait after the handler
    };
    const Case cases[] = {
        {"long handler", [&] { clock.Advance(60); }, 30},
        {"handler changing the interval while events run",
         [&] {
             timer.SetInterval(Ticks() % 2 == 0 ? 40 : 30);
             clock.Advance(100);
         },
         0},
    };
    for (const Case& c : cases) {
        int depth = 0;
        int deepest = 0;
        starts.clear();
        ends.clear();
        body = [&] {
            deepest = std::max(deepest, ++depth);
            c.work();
            --depth;
        };
        timer.SetInterval(30);
        timer.SetEnabled(true);
        timer.Start();
        clock.Advance(1000);
        timer.SetEnabled(false);
        ASSERT_GE(Ticks(), 6) << c.name;
        EXPECT_EQ(deepest, 1) << c.name;
        for (size_t i = 1; i < starts.size(); ++i) {
            const int64_t wait = c.interval != 0 ? c.interval : (i % 2 == 0 ? 40 : 30);
            EXPECT_EQ(starts[i], ends[i - 1] + wait) << c.name << ", tick " << i;
        }
    }
}

TEST_F(TickTimerTest, IntervalChangedInsideTheHandlerAppliesFromTheNextTick) {
    timer.SetInterval(20);
    body = [&] {
        if (Ticks() == 1) timer.SetInterval(300);
    };
    timer.Start();
    clock.Advance(20 + 300 + 300);
    EXPECT_EQ(starts, (std::vector<int64_t>{20, 320, 620}));
}

TEST_F(TickTimerTest, DisabledInsideTheHandlerStopsAfterThatTick) {
    timer.SetInterval(10);
    body = [&] { timer.SetEnabled(false); };
    timer.Start();
    clock.Advance(1000);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_FALSE(timer.Waiting());
}

// On the event loop's clock: nothing before Start, then ticks keep coming,
// each only after the one before has returned.
TEST(TickTimerOnTheEventLoop, TicksOnlyAfterStartAndKeepTicking) {
    TickTimer timer;
    int ticks = 0;
    timer.SetHandler([&] { ++ticks; });
    timer.SetInterval(5);
    QTest::qWait(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(timer.Waiting());
    timer.Start();
    EXPECT_TRUE(timer.Waiting());
    EXPECT_TRUE(WaitUntil([&] { return ticks >= 3; }, 10'000));
}

}  // namespace
}  // namespace pelm
