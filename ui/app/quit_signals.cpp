/*
 * Turns process signals into a callback on the UI thread by way of a pipe. CatchQuitSignals makes
 * the pipe and installs a handler that writes one byte to it; a QuitSignals object watches the
 * read end and, in Drain, empties it and calls back. All of them share the two descriptors, so
 * CatchQuitSignals has to run before the object is made.
 */
#include "ui/app/quit_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace pelm {
namespace {

constexpr std::array<int, 3> CaughtSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe's ends; -1 until CatchQuitSignals has made it.
int readEnd = -1;
int writeEnd = -1;

// Async-signal-safe: one write, errno kept. A full pipe already holds a wake-up.
extern "C" void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

bool IgnoredAtStart(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

bool CatchQuitSignals() {
    if (readEnd != -1) return true;
    int ends[2];
    // Non-blocking at both ends: the handler must not hang on a full pipe, and Drain's loop ends
    // when a read finds nothing.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    readEnd = ends[0];
    writeEnd = ends[1];
    for (int signal : CaughtSignals) {
        if (IgnoredAtStart(signal)) continue;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}

QuitSignals::QuitSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    if (readEnd == -1) return;
    // A byte already in the pipe wakes the first event loop.
    notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
}

QuitSignals::~QuitSignals() {
    if (!notifier_) return;
    // Handlers go before the pipe closes, so none writes to a closed descriptor.
    for (int signal : CaughtSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == OnSignal) ::signal(signal, SIG_DFL);
    }
    delete notifier_;
    ::close(readEnd);
    ::close(writeEnd);
    readEnd = writeEnd = -1;
}

void QuitSignals::Drain() {
    char bytes[64];
    while (::read(readEnd, bytes, sizeof bytes) > 0) {
    }
    // Signals that piled up before this read, say three bytes, end in one call.
    if (onSignal_) onSignal_();
}

}  // namespace pelm
