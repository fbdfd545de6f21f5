// Measures the mean period of the tick timer at the game's intervals, with a
// tick that does what the game's tick does to the screen: compose the
// playfield and repaint at once, either the whole field or only the part that
// changed. Run on a display, e.g.
//   xvfb-run -a ./pelm_tick_period
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/render/bench_scene.h"
#include "ui/render/field_painter.h"
#include "ui/render/paint_box.h"
#include "ui/render/tick_timer.h"

namespace {

struct Periods {
    int ticks = 0;
    double meanMs = 0;
    double worstMs = 0;
    double handlerMs = 0;  // mean time inside the tick
};

// Runs the tick timer at `interval` with a tick that moves the column a
// quarter row and shows the playfield at once.
Periods Measure(pelm::PaintBox& box, pelm::GameState& state, int interval) {
    Periods result;
    result.ticks = interval >= 200 ? 16 : 2000 / interval;
    std::vector<qint64> starts;
    double handlerNs = 0;
    QElapsedTimer clock;
    QEventLoop loop;
    pelm::TickTimer timer;
    timer.SetInterval(static_cast<uint16_t>(interval));
    timer.SetHandler([&] {
        starts.push_back(clock.nsecsElapsed());
        state.TickPhase = (state.TickPhase + 1) % 4;
        state.FallOffset = state.TickPhase / 4.0;
        box.ShowNow();
        handlerNs += static_cast<double>(clock.nsecsElapsed() - starts.back());
        if (static_cast<int>(starts.size()) == result.ticks + 1) {
            timer.SetEnabled(false);
            loop.quit();
        }
    });
    clock.start();
    timer.Start();
    loop.exec();
    qint64 worst = 0;
    for (size_t i = 1; i < starts.size(); ++i) worst = std::max(worst, starts[i] - starts[i - 1]);
    result.meanMs = static_cast<double>(starts.back() - starts.front()) / result.ticks / 1e6;
    result.worstMs = static_cast<double>(worst) / 1e6;
    result.handlerMs = handlerNs / static_cast<double>(starts.size()) / 1e6;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pelm::FieldPainter painter(pelm::bench::NoiseSheet(), pelm::bench::BlackBackdrop());
    pelm::GameState state = pelm::bench::FullWell();

    pelm::PaintBox box;
    box.resize(painter.FieldArea());
    box.SetImage(&painter.FieldBuffer());
    box.show();

    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%-14s %10s %8s %14s %14s %14s\n", "repaint", "interval", "ticks", "mean period", "max period",
                "mean handler");
    for (const bool partial : {false, true}) {
        if (partial) {
            box.SetPartialComposer([&] { return painter.PaintField(state); });
        } else {
            box.SetComposer([&] { painter.PaintField(state); });
        }
        for (const int interval : {200, 20, 5, 2}) {
            const Periods p = Measure(box, state, interval);
            std::printf("%-14s %7d ms %8d %11.3f ms %11.3f ms %11.3f ms\n", partial ? "changed part" : "whole field",
                        interval, p.ticks, p.meanMs, p.worstMs, p.handlerMs);
        }
    }
    return 0;
}
