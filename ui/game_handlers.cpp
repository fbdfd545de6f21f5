// The handlers that hand the player's and the timer's events to the rules:
// the tick, keys, the mouse over the playfield, the pause button, and the
// window being minimised or restored.
#include "ui/main_window.h"

namespace pelm {

void TForm1::main_timerTimer() {
    Handle([this] { game_.main_timerTimer(); });
    ++ticksRun_;
    // A landing's resolution runs on after the tick; the next wait starts when it is over.
    if (game_.Resolving()) main_timer.Hold();
}

void TForm1::FormKeyDown(uint16_t key) {
    Handle([this, key] { game_.FormKeyDown(key); });
}

void TForm1::PaintBox1MouseDown(int x, int y) {
    Handle([this, x, y] { game_.PaintBox1MouseDown(x, y); });
}

void TForm1::PaintBox1MouseMove(int x, int y) {
    Handle([this, x, y] { game_.PaintBox1MouseMove(x, y); });
}

void TForm1::Image20Click() {
    Handle([this] { game_.Image20Click(); });
}

void TForm1::ApplicationEvents1Minimize() {
    Handle([this] { game_.ApplicationEvents1Minimize(); });
}

void TForm1::ApplicationEvents1Restore() {
    Handle([this] { game_.ApplicationEvents1Restore(); });
}

}  // namespace pelm
