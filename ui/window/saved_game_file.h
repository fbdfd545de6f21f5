// A saved game handed to the game as a file (the command line, a drop, the
// "Открыть файл..." dialog, or game.ini for "Открыть..."): the file's name as
// the system spells it, and the reading that either gives the saved game or
// tells the player why there is none.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <string>

namespace pelm {

// The bytes of a local file's name from its address (a drop). The address
// carries them percent-encoded, so a name that is no UTF-8 arrives as it is
// on disk; decoding the address to text first would lose such bytes.
std::string LocalFilePath(const QUrl& url);

// A file's name as the system spells it, shown to the player (a byte that is
// no UTF-8 shows as a replacement mark).
QString ShownPath(const std::string& path);

struct SavedGameFile {
    std::optional<std::string> bytes;  // the whole file, when it holds a saved game
    QString message;                   // otherwise what to tell the player
};

// Reads the file at `path` (bytes, as the system gives them). A file that
// holds any key a save writes gives its bytes. Otherwise the message is
// "Нет сохранённой игры", and beneath it the file and why: no such file, not
// a regular file (a folder, a FIFO, a device), permission denied, too large
// (more than any profile file: refused from its size, unread), or no saved
// game in it. `named`: the player named the file; for game.ini, which the
// player did not, a file that is simply not there or holds no game is told
// in the first line alone.
SavedGameFile ReadSavedGameFile(const std::string& path, bool named);

}  // namespace pelm
