// The player's keys as options.ini keeps them: under [keys], one key an
// action that has keys, named by the action (ActionName: left, right,
// rotate, drop, pause), its one or two keys as Qt's portable key text, the
// way QKeySequence writes a sequence of two ("left=Left" or "left=Left, A");
// QKeySequence::fromString(text, PortableText) reads either back.
//
// A missing action, or a value that is no key, more than two keys or a key
// twice, reads as the action's default keys; so does a key another action
// listed before it already holds. The gamepad's buttons and the playfield's
// click are not stored: they are always the defaults.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

#include "ui/window/bindings.h"

namespace pelm {

class ProfileFile;

// "Left" or "Left, A"; empty for no key.
QString KeysText(const QList<QKeySequence>& keys);
// The one or two keys of a stored value; nullopt for anything else.
std::optional<QList<QKeySequence>> KeysFromText(const QString& text);

// The controls table with the keys `file` holds. Never throws.
std::vector<Binding> ReadBindings(const ProfileFile& file);
// Stores the keys of every row that has keys, in one write. Throws WriteError.
void WriteBindings(ProfileFile& file, const std::vector<Binding>& rows);

}  // namespace pelm
