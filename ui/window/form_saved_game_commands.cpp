// The saved game's commands: load it from game.ini and save it there.
#include "ui/window/main_window.h"

#include <QCoreApplication>

#include <string>

#include "storage/profile_file.h"
#include "storage/saved_game.h"
#include "storage/stored_keys.h"
#include "ui/window/error_report.h"

namespace pelm {
namespace {

// A key is in the file when two different defaults read back the same text.
bool HasKey(const ProfileFile& file, std::string_view section, std::string_view key) {
    return file.ReadString(section, key, "") == file.ReadString(section, key, "-");
}

// game.ini holds a saved game when any key that saving writes is in it; a
// missing file, an empty one or one of other sections only holds none. A
// file written by hand with a few of the keys still loads.
bool HoldsSavedGame(const ProfileFile& file) {
    return stored::AnySavedGameKey(
        [&](std::string_view section, std::string_view key) { return HasKey(file, section, key); });
}

}  // namespace

void TForm1::N2Click() {
    Handle([this] {
        game_.WhenIdle([this] {
            Handle([this] {
                const ProfileFile file(files_->SavedGame());
                // Nothing to load: the game in progress stays as it is.
                if (!HoldsSavedGame(file)) {
                    ShowMessage(QCoreApplication::translate("TForm1", "Нет сохранённой игры"));
                    return;
                }
                uint16_t interval = main_timer.Interval();
                game_.LoadSavedGame([&](GameState& state) { LoadGame(file, state, interval); });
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
            Handle([this] { SaveGame(files_->SavedGame(), game_.State(), main_timer.Interval()); });
        });
    });
}

}  // namespace pelm
