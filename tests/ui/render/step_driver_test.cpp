// The step driver runs one step per request, after the delay asked for.
#include "ui/render/step_driver.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/ui/render/wait_until.h"

namespace pelm {
namespace {

// Measures each step against a running clock: Schedule must return with the request pending and no
// step run, and the event loop then runs the step once. The same driver serves every delay, so a
// finished request must leave it ready for the next.
TEST(StepDriverTest, RunsOnceAfterTheDelay) {
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    qint64 ranAt = -1;
    StepDriver driver([&] {
        ++steps;
        ranAt = clock.elapsed();
    });
    struct Case {
        int delay;
    };
    for (Case c : {Case{0}, Case{-5}, Case{20}, Case{120}}) {
        steps = 0;
        const qint64 asked = clock.elapsed();
        driver.Schedule(c.delay);
        EXPECT_EQ(steps, 0) << "delay " << c.delay << ": the step must not run inside Schedule";
        EXPECT_TRUE(driver.Pending());
        ASSERT_TRUE(test::WaitUntil([&] { return steps > 0; }, 5000)) << "delay " << c.delay;
        // A delay of -5 counts as 0. The 1 ms of slack covers whole-millisecond readings: asked at
        // 100 with delay 20, the step may read 119.
        EXPECT_GE(ranAt, asked + std::max(c.delay, 0) - 1) << "delay " << c.delay;
        QTest::qWait(50);
        EXPECT_EQ(steps, 1) << "delay " << c.delay;
        EXPECT_FALSE(driver.Pending());
    }
}

TEST(StepDriverTest, NewRequestReplacesAPendingOneAndCancelDropsIt) {
    int steps = 0;
    StepDriver driver([&] { ++steps; });
    driver.Schedule(30);
    driver.Schedule(30);
    QTest::qWait(200);
    EXPECT_EQ(steps, 1);
    driver.Schedule(30);
    driver.Cancel();
    QTest::qWait(200);
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace pelm
