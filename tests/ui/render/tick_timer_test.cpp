// The tick timer's contract with the game: no tick before start-up is done,
// one tick at a time, the next wait only after the handler and any hold, a
// restart on every real change and on nothing else. The machine is shared, so
// the tests check counts, order and lower bounds of waits, never tight times.
#include "ui/render/tick_timer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/ui/render/wait_until.h"

namespace pelm {
namespace {

using test::WaitUntil;

// A QTimer may end a wait up to a millisecond early by its own rounding.
constexpr qint64 Slack = 1;

class TickTimerTest : public ::testing::Test {
protected:
    TickTimer timer;
    QElapsedTimer clock;
    std::vector<qint64> starts;  // when each tick's handler began
    std::vector<qint64> ends;    // and when it returned
    std::function<void()> body;  // what the handler does besides logging

    void SetUp() override {
        clock.start();
        timer.SetHandler([this] {
            starts.push_back(clock.elapsed());
            if (body) body();
            ends.push_back(clock.elapsed());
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
    QTest::qWait(300);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_FALSE(timer.Waiting());

    timer.Start();
    EXPECT_TRUE(timer.Waiting());
    EXPECT_TRUE(WaitUntil([&] { return Ticks() >= 3; }, 5000));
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
    for (const Case& c : cases) {
        c.stop();
        const int before = Ticks();
        QTest::qWait(300);
        EXPECT_EQ(Ticks(), before) << c.name;
        EXPECT_FALSE(timer.Waiting()) << c.name;
        c.go();
        EXPECT_TRUE(WaitUntil([&] { return Ticks() >= before + 3; }, 5000)) << c.name;
    }
}

// Each action is repeated every 100 ms for 1.6 s. One that restarts the wait
// keeps a 1-second timer from ever ticking (a loaded machine would need to
// stall a single 100 ms wait by 900 ms to let one through); one that must not
// restart it lets a 400 ms timer tick about four times and a 1-second timer
// once. The cases run side by side, each on a timer of its own.
TEST(TickTimerRestartTest, RestartsOnRealChangesOnly) {
    struct Case {
        const char* name;
        uint16_t interval;
        std::function<void(TickTimer&, int)> act;
        bool restarts;
    };
    const Case cases[] = {
        {"same interval", 400, [](TickTimer& t, int) { t.SetInterval(400); }, false},
        {"enabled again", 400, [](TickTimer& t, int) { t.SetEnabled(true); }, false},
        {"release unheld", 400, [](TickTimer& t, int) { t.Release(); }, false},
        {"start again", 400, [](TickTimer& t, int) { t.Start(); }, false},
        {"interval 0 while 1000", 1000, [](TickTimer& t, int) { t.SetInterval(0); }, false},
        {"new interval", 1000, [](TickTimer& t, int i) { t.SetInterval(i % 2 == 0 ? 999 : 1000); }, true},
        {"off and on", 1000,
         [](TickTimer& t, int) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         true},
        {"hold and release", 1000,
         [](TickTimer& t, int) {
             t.Hold();
             t.Release();
         },
         true},
    };
    constexpr size_t Count = std::size(cases);
    TickTimer timers[Count];
    int ticks[Count] = {};
    for (size_t k = 0; k < Count; ++k) {
        timers[k].SetHandler([&ticks, k] { ++ticks[k]; });
        timers[k].SetInterval(cases[k].interval);
        timers[k].Start();
    }
    for (int i = 0; i < 16; ++i) {
        QTest::qWait(100);
        for (size_t k = 0; k < Count; ++k) cases[k].act(timers[k], i);
    }
    for (size_t k = 0; k < Count; ++k) {
        if (cases[k].restarts) {
            EXPECT_EQ(ticks[k], 0) << cases[k].name;
        } else {
            EXPECT_GE(ticks[k], cases[k].interval < 1000 ? 2 : 1) << cases[k].name;
        }
    }
}

// The change comes 100 ms into a 1-second wait (900 ms of room for a loaded
// machine): the tick then waits the new 1.2 s from the change, not what was
// left of the old wait.
TEST_F(TickTimerTest, ChangeStartsAFullIntervalFromTheChange) {
    timer.SetInterval(1000);
    timer.Start();
    QTest::qWait(100);
    ASSERT_EQ(Ticks(), 0) << "the machine stalled for longer than the old wait";
    const qint64 changedAt = clock.elapsed();
    timer.SetInterval(1200);
    ASSERT_TRUE(WaitUntil([&] { return Ticks() >= 1; }, 5000));
    EXPECT_GE(starts[0], changedAt + 1200 - Slack);
}

TEST_F(TickTimerTest, ReleaseStartsAFullInterval) {
    timer.SetInterval(150);
    timer.Start();
    body = [&] {
        if (Ticks() == 1) timer.Hold();
    };  // as the window does when a landing starts a resolution
    ASSERT_TRUE(WaitUntil([&] { return Ticks() >= 1; }, 5000));
    QTest::qWait(400);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_TRUE(timer.Held());
    const qint64 releasedAt = clock.elapsed();
    timer.Release();
    ASSERT_TRUE(WaitUntil([&] { return Ticks() >= 2; }, 5000));
    EXPECT_GE(starts[1], releasedAt + 150 - Slack);
}

// A handler that takes longer than the interval, or that lets events run
// (as a message box does), is never entered twice, and the next tick waits a
// full interval after it returned: nothing is queued or caught up.
TEST_F(TickTimerTest, OneTickAtATimeAndAFullWaitAfterEach) {
    struct Case {
        const char* name;
        std::function<void()> work;
    };
    const Case cases[] = {
        {"busy handler", [] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }},
        {"handler running events", [] { QTest::qWait(60); }},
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
        timer.Start();
        timer.SetEnabled(true);
        ASSERT_TRUE(WaitUntil([&] { return Ticks() >= 6; }, 10000)) << c.name;
        timer.SetEnabled(false);
        EXPECT_EQ(deepest, 1) << c.name;
        for (size_t i = 1; i < starts.size(); ++i)
            EXPECT_GE(starts[i], ends[i - 1] + 30 - Slack) << c.name << ", tick " << i;
    }
}

TEST_F(TickTimerTest, IntervalChangedInsideTheHandlerAppliesFromTheNextTick) {
    timer.SetInterval(20);
    body = [&] {
        if (Ticks() == 1) timer.SetInterval(300);
    };
    timer.Start();
    ASSERT_TRUE(WaitUntil([&] { return Ticks() >= 3; }, 5000));
    timer.SetEnabled(false);
    EXPECT_GE(starts[1], ends[0] + 300 - Slack);
    EXPECT_GE(starts[2], ends[1] + 300 - Slack);
}

TEST_F(TickTimerTest, DisabledInsideTheHandlerStopsAfterThatTick) {
    timer.SetInterval(10);
    body = [&] { timer.SetEnabled(false); };
    timer.Start();
    ASSERT_TRUE(WaitUntil([&] { return Ticks() >= 1; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_FALSE(timer.Waiting());
}

}  // namespace
}  // namespace pelm
