// Measures the mean period of the tick timer at the game's intervals, with a
// tick that does what the game's tick does to the screen: compose the full
// playfield and repaint it at once. Run on a display, e.g.
//   xvfb-run -a ./pelm_tick_period
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <random>
#include <vector>

#include "ui/field_painter.h"
#include "ui/paint_box.h"
#include "ui/tick_timer.h"

namespace {

QImage Sheet() {
    QImage sheet(264, 198, QImage::Format_RGB32);
    std::mt19937 random(5);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) sheet.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QImage backdrop(600, 600, QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    pelm::FieldPainter painter(Sheet(), backdrop);

    pelm::GameState state;
    for (int x = 0; x < pelm::ColCount; ++x)
        for (int y = 0; y < pelm::RowCount; ++y) state.Board[x][y] = (x + y) % pelm::ColourCount;
    state.Piece = {1, 2, 3};
    state.PieceX = 5;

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
        const int ticks = interval >= 200 ? 16 : 2000 / interval;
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
            if (static_cast<int>(starts.size()) == ticks + 1) {
                timer.SetEnabled(false);
                loop.quit();
            }
        });
        clock.start();
        timer.Start();
        loop.exec();
        qint64 worst = 0;
        for (size_t i = 1; i < starts.size(); ++i) worst = std::max(worst, starts[i] - starts[i - 1]);
        const double meanMs = static_cast<double>(starts.back() - starts.front()) / ticks / 1e6;
        std::printf("%-14s %7d ms %8d %11.3f ms %11.3f ms %11.3f ms\n", partial ? "changed part" : "whole field", interval, ticks, meanMs,
                    static_cast<double>(worst) / 1e6, handlerNs / static_cast<double>(starts.size()) / 1e6);
    }
    }
    return 0;
}
