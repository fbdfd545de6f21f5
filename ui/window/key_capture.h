// A key cell of the keys dialog: a button that shows a key; clicked, it waits
// for the next key press and reports it (with Shift, Ctrl, Alt or Meta if
// held; a modifier alone is not a key). While it waits every key is its own,
// Tab too; Escape stops waiting and keeps the key, Backspace asks to clear
// the cell. Losing the focus stops waiting as well.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QPushButton>

namespace pelm {

class KeyCapture : public QPushButton {
    Q_OBJECT

public:
    explicit KeyCapture(QWidget* parent);

    void ShowKey(const QKeySequence& key);
    const QKeySequence& Key() const { return key_; }
    bool Waiting() const { return waiting_; }

signals:
    void KeyPressed(QKeyCombination key);
    void ClearAsked();

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Wait(bool on);

    QKeySequence key_;
    bool waiting_ = false;
};

}  // namespace pelm
