/*
 * Converts the controls' keys to the text kept in the profile file and back. KeysText and
 * KeysFromText handle one action's keys; WriteBindings and ReadBindings apply them row by row.
 * Reading starts from DefaultBindings and replaces a row's keys only when the stored value parses
 * and clashes with no earlier row, so the table's order decides who gets a contested key.
 */
#include "ui/window/stored_bindings.h"

#include <string>

#include "storage/profile_file.h"
#include "storage/stored_keys.h"

namespace pelm {
namespace {

// KeysText builds its sequence from one or two keys by hand, so a larger number needs a change
// there too.
constexpr int kMostKeys = 2;

// Held by no action in the file: tells a missing key from one present.
constexpr std::string_view kMissing = "\x01";

}  // namespace

QString KeysText(const QList<QKeySequence>& keys) {
    QKeyCombination pressed[kMostKeys] = {QKeyCombination(Qt::Key(0)), QKeyCombination(Qt::Key(0))};
    int count = 0;
    // Takes the first combination of each sequence, skips empty ones and drops whatever comes
    // after the second key.
    for (const QKeySequence& key : keys)
        if (!key.isEmpty() && count < kMostKeys) pressed[count++] = key[0];
    if (count == 0) return {};
    const QKeySequence sequence = count == 1 ? QKeySequence(pressed[0]) : QKeySequence(pressed[0], pressed[1]);
    return sequence.toString(QKeySequence::PortableText);
}

std::optional<QList<QKeySequence>> KeysFromText(const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.isEmpty() || sequence.count() > kMostKeys) return std::nullopt;
    QList<QKeySequence> keys;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination key = sequence[i];
        if (key.key() == Qt::Key_unknown || key.key() == 0) return std::nullopt;
        // Compared without modifiers, so "A, Ctrl+A" counts as the same key twice and the whole
        // value is refused.
        for (const QKeySequence& earlier : keys)
            if (earlier[0].key() == key.key()) return std::nullopt;
        keys << QKeySequence(key);
    }
    return keys;
}

std::vector<Binding> ReadBindings(const ProfileFile& file) {
    std::vector<Binding> rows = DefaultBindings();
    QList<Qt::Key> taken;
    for (Binding& row : rows) {
        if (row.keys.isEmpty()) continue;
        const std::string text = file.ReadString(stored::KeysSection, ActionName(row.action), kMissing);
        std::optional<QList<QKeySequence>> keys;
        if (text != kMissing) keys = KeysFromText(QString::fromStdString(text));
        bool clash = false;
        if (keys)
            for (const QKeySequence& key : *keys) clash = clash || taken.contains(key[0].key());
        if (keys && !clash) row.keys = *keys;
        // Records the keys the row ended up with, stored or default, for the rows after it to be
        // checked against.
        for (const QKeySequence& key : row.keys) taken << key[0].key();
    }
    return rows;
}

void WriteBindings(ProfileFile& file, const std::vector<Binding>& rows) {
    file.BeginBatch();
    for (const Binding& row : rows)
        if (!row.keys.isEmpty())
            file.WriteString(stored::KeysSection, ActionName(row.action), KeysText(row.keys).toStdString());
    file.CommitBatch();
}

}  // namespace pelm
