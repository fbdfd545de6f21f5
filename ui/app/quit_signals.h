// Ending the game from outside: `kill` (SIGTERM), Ctrl+C in the terminal that
// started it (SIGINT) and a hang-up (SIGHUP) close the window as its own close
// button does, so the records are written and the program exits 0.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace pelm {

// First thing in main(): from here on the three signals are caught, also
// while the toolkit and the window are still being made. The handler only
// writes a byte to a pipe; a signal that comes before a QuitSignals object
// reads the pipe waits there, and is acted on in the first event loop that
// runs after it is made. A signal that was ignored when the program started
// (nohup, a background job of a script) stays ignored. Returns false when the
// pipe could not be made (the signals then keep their default action).
bool CatchQuitSignals();

// Calls `onSignal` on the UI thread, from an event loop, for the signals
// caught. Needs CatchQuitSignals first; one object at a time. Its end gives
// the three signals their default action back.
class QuitSignals : public QObject {
public:
    explicit QuitSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The handlers are in place and the pipe is read.
    bool Installed() const { return notifier_ != nullptr; }

private:
    void Drain();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pelm
