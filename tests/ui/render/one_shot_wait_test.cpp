// The tick timer's wait on the event loop: a timer descriptor of the kernel's,
// armed early by as much as the event loop takes to see its end. Each start
// ends once, a stop or a new start drops the wait before; a second wait,
// started for longer, says when the first one has had its chance.
#include "ui/render/one_shot_wait.h"

#include <gtest/gtest.h>

#include "tests/ui/render/wait_until.h"

namespace pelm {
namespace {

using test::WaitUntil;

struct WaitCase {
    const char* what;
    void (*act)(TimerWait& wait);
    int ends;  // how often the wait ended
};

TEST(TimerWaitTest, EndsOnceForEachStartThatIsNotDroppedOnTheEventLoop) {
    const WaitCase cases[] = {
        {"started", [](TimerWait& w) { w.Start(1); }, 1},
        {"started for no time: on the next pass of the loop", [](TimerWait& w) { w.Start(0); }, 1},
        {"stopped",
         [](TimerWait& w) {
             w.Start(1);
             w.Stop();
         },
         0},
        {"started again: only the second wait",
         [](TimerWait& w) {
             w.Start(1);
             w.Start(2);
         },
         1},
        {"stopped, then started",
         [](TimerWait& w) {
             w.Start(1);
             w.Stop();
             w.Start(1);
         },
         1},
    };
    for (const WaitCase& c : cases) {
        TimerWait wait;
        EXPECT_TRUE(wait.OnDescriptor()) << "the game's wait is the kernel's timer";
        int ends = 0;
        wait.SetOnTimeout([&] { ++ends; });
        c.act(wait);
        EXPECT_EQ(wait.Active(), c.ends > 0) << c.what;
        TimerWait later;
        bool laterEnded = false;
        later.SetOnTimeout([&] { laterEnded = true; });
        later.Start(30);
        ASSERT_TRUE(WaitUntil([&] { return laterEnded; }, 10'000)) << c.what;
        EXPECT_EQ(ends, c.ends) << c.what;
        EXPECT_FALSE(wait.Active()) << c.what;
    }
}

// The lead that arms a wait early by the event loop's own delay.
TEST(TimerWaitTest, TheLeadFollowsHowLateTheEndsCame) {
    constexpr long long kUs = 1000;
    struct LeadCase {
        const char* what;
        long long lead, late;
        int ms;
        long long next;
    };
    const LeadCase cases[] = {
        {"on time: kept", 150 * kUs, 0, 2, 150 * kUs},
        {"late: a quarter of it more", 0, 200 * kUs, 2, 50 * kUs},
        {"early: a quarter of it less", 100 * kUs, -200 * kUs, 2, 50 * kUs},
        {"never below nothing", 10 * kUs, -200 * kUs, 2, 0},
        {"a quarter of a short wait at most", 450 * kUs, 400 * kUs, 2, 500 * kUs},
        {"1 ms at most on a long wait", 990 * kUs, 400 * kUs, 200, 1000 * kUs},
        {"a stall moves it by a quarter millisecond", 0, 50'000 * kUs, 200, 250 * kUs},
        {"no lead for a wait of no time", 0, 200 * kUs, 0, 0},
    };
    for (const LeadCase& c : cases) EXPECT_EQ(NextLeadNs(c.lead, c.late, c.ms), c.next) << c.what;
}

TEST(TimerWaitTest, AWaitStartedFromItsOwnEndEndsAgain) {
    TimerWait wait;
    int ends = 0;
    wait.SetOnTimeout([&] {
        if (++ends < 3) wait.Start(1);
    });
    wait.Start(1);
    ASSERT_TRUE(WaitUntil([&] { return ends == 3; }, 10'000));
    EXPECT_FALSE(wait.Active());
}

}  // namespace
}  // namespace pelm
