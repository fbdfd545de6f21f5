// Lets the event loop run until a condition holds or the time is up.
#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace pelm::test {

inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(2);
    }
    return true;
}

}  // namespace pelm::test
