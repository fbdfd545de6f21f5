// The single wait the tick timer runs on: started for a number of
// milliseconds, it calls back once when they are up unless stopped or started
// again first. The game waits on a timer descriptor of the kernel's; tests put
// a clock of their own in its place and move it by hand.
#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>

namespace pelm {

class OneShotWait {
public:
    virtual ~OneShotWait() = default;
    // What runs when a wait ends. Set once, before the first Start.
    virtual void SetOnTimeout(std::function<void()> onTimeout) = 0;
    // Starts a wait of `ms` afresh; a running wait is dropped.
    virtual void Start(int ms) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
};

// How much earlier than asked the next wait is armed so that its end reaches
// the event loop's handler on time: the event loop wakes and gets round to a
// wait's end a while after the kernel's timer has ended it (about 0.2 ms on a
// busy machine, a tenth of the fastest levels' 2 ms tick). `lead` is the one
// used so far and `late` how late (negative: early) the last end came for all
// that, both in ns; the lead takes a quarter of that error (of 1 ms at most),
// never below 0 nor above a quarter of the wait `ms` or 1 ms.
long long NextLeadNs(long long lead, long long late, int ms);

// The wait, ended on the event loop's thread: a timer descriptor of the
// kernel's that the event loop watches, armed by the lead above earlier, so
// that the handler sees the end after the full time on the average (Qt's
// timers take whole milliseconds; the lead is a fraction of one). Where no
// descriptor can be made, a precise QTimer stands in.
class TimerWait : public OneShotWait {
public:
    TimerWait();
    ~TimerWait() override;
    TimerWait(const TimerWait&) = delete;
    TimerWait& operator=(const TimerWait&) = delete;

    void SetOnTimeout(std::function<void()> onTimeout) override;
    void Start(int ms) override;
    void Stop() override;
    bool Active() const override;
    // The wait runs on a timer descriptor (false: on the stand-in QTimer).
    bool OnDescriptor() const { return fd_ >= 0; }

private:
    void Arm(int ms);
    void OnDescriptorReady();

    int fd_ = -1;
    bool armed_ = false;
    long long due_ = 0;   // when the running wait is to reach the handler, ns of CLOCK_MONOTONIC
    int ms_ = 0;          // its length
    long long lead_ = 0;  // NextLeadNs
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer timer_;
    std::function<void()> onTimeout_;
};

}  // namespace pelm
