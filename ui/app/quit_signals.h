// Ending the game from outside: `kill` (SIGTERM), Ctrl+C in the terminal that
// started it (SIGINT) and a hang-up (SIGHUP) close the window as its own close
// button does, so the records are written and the program exits 0.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace pelm {

// Catches the three signals while it lives. The handler only writes a byte to
// a pipe; the event loop reads it and calls `onSignal` on the UI thread. A
// signal that was ignored when the program started (nohup, a background job
// of a script) stays ignored. One object at a time.
class QuitSignals : public QObject {
public:
    explicit QuitSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The handlers are in place (false when the pipe could not be made).
    bool Installed() const { return installed_; }

private:
    void Drain();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    bool installed_ = false;
};

}  // namespace pelm
