// The saved game's commands: load it from game.ini and save it there.
#include "ui/window/main_window.h"

#include <string>

#include "storage/profile_file.h"
#include "storage/saved_game.h"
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
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y)
            if (HasKey(file, "pole", std::to_string(x) + "|" + std::to_string(y))) return true;
    for (const char* key : {"1", "2", "3"})
        if (HasKey(file, "putting", key) || HasKey(file, "coming", key)) return true;
    for (const char* key : {"putx", "puty"})
        if (HasKey(file, "coordinates", key)) return true;
    for (const char* key : {"speed", "level", "bombs", "scores"})
        if (HasKey(file, "game", key)) return true;
    return false;
}

}  // namespace

void TForm1::N2Click() {
    Handle([this] {
        game_.WhenIdle([this] {
            Handle([this] {
                const ProfileFile file(FilePath("game.ini"));
                // Nothing to load: the game in progress stays as it is.
                if (!HoldsSavedGame(file)) {
                    ShowMessage(QStringLiteral("Нет сохранённой игры"));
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
            Handle([this] { SaveGame(FilePath("game.ini"), game_.State(), main_timer.Interval()); });
        });
    });
}

}  // namespace pelm
