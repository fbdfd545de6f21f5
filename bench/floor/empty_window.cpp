// The floor the game's window is measured against: an empty Qt window the
// size of the game's, with the same measuring switches as the game (see
// scripts/measure-window.sh) and the same way out on SIGTERM or SIGINT.
#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

bool Switch(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::string(value) == "1";
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || seen_) return false;
        seen_ = true;
        const auto painted = std::chrono::steady_clock::now().time_since_epoch();
        QTimer::singleShot(0, this, [painted] {
            std::printf("first frame at %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(painted).count()));
            std::fflush(stdout);
            if (Switch("PELM_EXIT_AFTER_FIRST_FRAME")) QCoreApplication::exit(0);
        });
        if (Switch("PELM_MEASURE_IDLE"))
            QTimer::singleShot(500, this, [] {
                std::printf("idle\n");
                std::fflush(stdout);
            });
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(546, 583);
    window.installEventFilter(new FirstPaint(&window));

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return 1;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&window] {
        window.close();
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    window.show();
    return QApplication::exec();
}
