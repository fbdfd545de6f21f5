// The floor the game's window is measured against: an empty Qt window the
// size of the game's, with the same measuring switches as the game (see
// scripts/measure-window.sh) and the same way out on SIGTERM or SIGINT.
// A key press repaints one cell's square (the latency tool's floor), and
// PELM_REPAINT_EVERY_MS=<ms> repaints it that often (the floor of the game in
// play, whose column moves every tick).
#include <QApplication>
#include <QEvent>
#include <QPainter>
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
#include <utility>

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

using Clock = std::chrono::steady_clock;

// One cell of the game's well, painted in the other of two colours at each
// key press or repaint.
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(kCell, lit_ ? Qt::darkGreen : Qt::darkBlue); }
    void keyPressEvent(QKeyEvent*) override { Flip(); }

public:
    void Flip() {
        lit_ = !lit_;
        update(kCell);
    }

private:
    static constexpr QRect kCell{40, 40, 33, 33};
    bool lit_ = false;
};

class FirstPaint : public QObject {
public:
    FirstPaint(QObject* parent, Clock::time_point start) : QObject(parent), start_(start) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || seen_) return false;
        seen_ = true;
        const Clock::time_point painted = Clock::now();
        QTimer::singleShot(0, this, [this, painted] {
            std::printf("first frame after %.1f ms at %lld\n",
                        std::chrono::duration<double, std::milli>(painted - start_).count(),
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(painted.time_since_epoch()).count()));
            std::fflush(stdout);
            if (Switch("PELM_EXIT_AFTER_FIRST_FRAME")) QCoreApplication::exit(0);
        });
        // The game's words for "measure now" (ui/app/measure_hooks.h).
        for (const auto& [name, said] :
             {std::pair{"PELM_MEASURE_IDLE", "idle"}, std::pair{"PELM_MEASURE_PLAY", "playing"},
              std::pair{"PELM_HOLD_TICKS", "held"}})
            if (Switch(name))
                QTimer::singleShot(500, this, [said] {
                    std::printf("%s\n", said);
                    std::fflush(stdout);
                });
        return false;
    }

private:
    Clock::time_point start_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const Clock::time_point started = Clock::now();
    QApplication app(argc, argv);
    Window window;
    window.resize(546, 583);
    window.installEventFilter(new FirstPaint(&window, started));
    QTimer repaint;
    if (const char* every = std::getenv("PELM_REPAINT_EVERY_MS"); every != nullptr && std::atoi(every) > 0) {
        repaint.setTimerType(Qt::PreciseTimer);
        QObject::connect(&repaint, &QTimer::timeout, &window, &Window::Flip);
        repaint.start(std::atoi(every));
    }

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
