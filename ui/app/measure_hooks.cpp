#include "ui/app/measure_hooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "ui/window/main_window.h"
#include "ui/render/paint_box.h"

namespace pelm {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The shared objects this process has mapped now (/proc/self/maps).
std::size_t SharedObjectsMapped() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> objects;
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) objects.insert(line.substr(path));
    }
    return objects.size();
}

// Quits once the first paint of the playfield has reached the screen.
class FirstFrameExit : public QObject {
public:
    FirstFrameExit(QObject* parent, Clock::time_point start) : QObject(parent), start_(start) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The paint is flushed to the window right after it, in the same
            // event; the time is taken now, as work queued meanwhile (the
            // sound's start) may run before the line below. "at" is the
            // monotonic clock in ns, for a script that started the program.
            const Clock::time_point painted = Clock::now();
            const std::size_t objects = SharedObjectsMapped();
            QTimer::singleShot(0, this, [this, painted, objects] {
                std::printf(
                    "first frame after %.1f ms at %lld\n",
                    std::chrono::duration<double, std::milli>(painted - start_).count(),
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(painted.time_since_epoch()).count()));
                std::printf("shared objects mapped at the first frame: %zu\n", objects);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    Clock::time_point start_;
    bool seen_ = false;
};

// Half a second after the first frame (the sound output is open by then), the
// game is brought to what a measuring script asks for, which the program then
// prints: "idle", paused; "playing", left running; "held", running with its
// ticks held, so that only the player's keys change the screen.
class AfterFirstFrame : public QObject {
public:
    enum class Then { Pause, Play, HoldTicks };
    AfterFirstFrame(MainWindow& window, Then then) : QObject(&window), window_(window), then_(then) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(500, this, [this] {
                const char* said = "playing";
                if (then_ == Then::Pause) {
                    window_.OnPlayerAction({Action::TogglePause});
                    said = "idle";
                } else if (then_ == Then::HoldTicks) {
                    window_.MainTimer().Hold();
                    said = "held";
                }
                std::printf("%s\n", said);
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    MainWindow& window_;
    Then then_;
    bool seen_ = false;
};

void MeasureTicks(MainWindow& window, int intervalMs, int count) {
    GameState& state = window.Rules().EditState();
    // A well that keeps the painter busy but never forms a run.
    for (int x = 0; x < ColCount; ++x)
        for (int y = 9; y < RowCount; ++y) state.Board[x][y] = (x + 3 * y) % ColourCount;
    window.MainTimer().SetInterval(static_cast<uint16_t>(intervalMs));
    struct Run {
        int done = 0;
        Clock::time_point first;
        double inHandlerMs = 0;  // time spent inside the tick handler
    };
    auto run = std::make_shared<Run>();
    window.MainTimer().SetHandler([&window, run, count, intervalMs] {
        const Clock::time_point start = Clock::now();
        if (run->done == 0) run->first = start;
        window.OnTick();
        GameState& s = window.Rules().EditState();
        if (s.PieceY >= 4) s.PieceY = 0;  // keep the column falling above the stack
        if (run->done > 0) run->inHandlerMs += MsSince(start);
        if (++run->done == count + 1) {
            const double mean = MsSince(run->first) / count;
            std::printf("interval %d ms: mean tick period %.3f ms over %d ticks (%.3f ms in the handler)\n", intervalMs,
                        mean, count, run->inHandlerMs / count);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
}

void PrintTicks(MainWindow& window) {
    auto* timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, last = -1]() mutable {
        if (window.TicksRun() == last) return;
        last = window.TicksRun();
        std::printf("ticks %d\n", last);
        std::fflush(stdout);
    });
    timer->start(100);
}

// Activates the window a while after each minimise.
class RestoreAfterMinimise : public QObject {
public:
    RestoreAfterMinimise(MainWindow& window, int delayMs) : QObject(&window), window_(&window), delayMs_(delayMs) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool minimised = window_->windowState().testFlag(Qt::WindowMinimized);
        if (event->type() == QEvent::WindowStateChange && minimised && !pending_) {
            pending_ = true;
            // Seen before the window itself hears of the minimise: no tick
            // can come between this count and the game's suspension.
            std::printf("minimised at tick %d\n", window_->TicksRun());
            std::fflush(stdout);
            QTimer::singleShot(delayMs_, this, [this] {
                pending_ = false;
                if (!window_) return;
                std::printf("restoring at tick %d\n", window_->TicksRun());
                std::fflush(stdout);
                // A minimised window has lost the focus (weston may not say so).
                QApplication::setActiveWindow(nullptr);
                QApplication::setActiveWindow(window_);
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    QPointer<MainWindow> window_;
    int delayMs_;
    bool pending_ = false;
};

}  // namespace

void InstallMeasureHooks(MainWindow& window, Clock::time_point programStart) {
    if (const char* value = std::getenv("PELM_EXIT_AFTER_FIRST_FRAME"); value && std::string(value) == "1")
        window.Screen().playfield->installEventFilter(new FirstFrameExit(&window, programStart));
    if (const char* value = std::getenv("PELM_MEASURE_IDLE"); value && std::string(value) == "1")
        window.Screen().playfield->installEventFilter(new AfterFirstFrame(window, AfterFirstFrame::Then::Pause));
    if (const char* value = std::getenv("PELM_MEASURE_PLAY"); value && std::string(value) == "1")
        window.Screen().playfield->installEventFilter(new AfterFirstFrame(window, AfterFirstFrame::Then::Play));
    if (const char* value = std::getenv("PELM_HOLD_TICKS"); value && std::string(value) == "1")
        window.Screen().playfield->installEventFilter(new AfterFirstFrame(window, AfterFirstFrame::Then::HoldTicks));
    if (const char* value = std::getenv("PELM_MEASURE_TICKS"); value && *value) {
        const std::string text(value);
        const auto comma = text.find(',');
        const int interval = std::atoi(text.substr(0, comma).c_str());
        const int count = comma == std::string::npos ? 500 : std::atoi(text.substr(comma + 1).c_str());
        if (interval > 0 && interval <= 65535 && count > 0) MeasureTicks(window, interval, count);
    }
    if (const char* value = std::getenv("PELM_PRINT_TICKS"); value && std::string(value) == "1") PrintTicks(window);
    if (const char* value = std::getenv("PELM_RESTORE_AFTER_MS"); value && *value) {
        const int delay = std::atoi(value);
        if (delay > 0) window.installEventFilter(new RestoreAfterMinimise(window, delay));
    }
}

}  // namespace pelm
