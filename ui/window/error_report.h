// The program's general error report. Every handler the window runs (menu
// commands, clicks, ticks, resolution steps, keys) goes through RunHandler: an
// error that escapes the handler ends it there, its text is shown in a message
// box captioned with the application title, and the program goes on.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace pelm {

// Shows `text` in a modal message box captioned with the application title and
// returns when it is closed. Used for the error report and "Cursor not loaded".
void ShowMessage(const QString& text);

// The function behind ShowMessage. Tests put one in that records the text
// instead of opening a modal box. Returns the one it replaces.
using MessageBoxFunction = std::function<void(const QString& text)>;
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function);

// Runs just before every message box opens: the window pauses a running game
// there, as it does for each of its own windows. Returns the one it replaces.
using BeforeMessageBoxFunction = std::function<void()>;
BeforeMessageBoxFunction SetBeforeMessageBox(BeforeMessageBoxFunction function);

// Where an error is reported: in the box, or, while the program closes on a
// signal (logout, shutdown, kill), as one line on stderr, since nobody may be
// there to close a box and the session would wait on it.
enum class ReportTo { MessageBox, Stderr };

// The text an error is reported with: its message; for a file that could
// not be written ("Unable to write to <path>"), the system's reason on a line
// of its own under it.
QString ErrorText(const std::exception& error);
// Reports a text: ShowMessage, or "pelm-balls: <text>" on stderr (the lines
// of a two-line text joined by ": ").
void Report(const QString& text, ReportTo to);

// Runs one handler. Returns true when it ran to its end, false when an error
// ended it (the error has then been reported).
bool RunHandler(const std::function<void()>& handler, ReportTo to = ReportTo::MessageBox);

}  // namespace pelm
