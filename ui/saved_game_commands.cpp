// The saved game's commands: load it from game.ini and save it there.
#include "ui/main_window.h"

#include "storage/saved_game.h"

namespace pelm {

void TForm1::N2Click() {
    Handle([this] {
        game_.WhenIdle([this] {
            Handle([this] {
                uint16_t interval = main_timer.Interval();
                game_.LoadSavedGame([&](GameState& state) { LoadGame(FilePath("game.ini"), state, interval); });
                main_timer.SetInterval(interval);
                PaintField();
                PaintPreview();
            });
        });
    });
}

void TForm1::N3Click() {
    // Saved when no resolution is running, so a half-resolved well is never stored.
    Handle([this] {
        game_.WhenIdle([this] {
            Handle([this] { SaveGame(FilePath("game.ini"), game_.State(), main_timer.Interval()); });
        });
    });
}

}  // namespace pelm
