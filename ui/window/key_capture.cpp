/*
 * A click starts the wait, and the next usable key press ends it with a signal. The stored key
 * changes only through ShowKey, so whoever receives KeyPressed or ClearAsked must call it to show
 * the result.
 */
#include "ui/window/key_capture.h"

#include <QKeyEvent>

#include "ui/window/modifier_keys.h"

namespace pelm {

KeyCapture::KeyCapture(QWidget* parent) : QPushButton(parent) {
    setCheckable(true);
    // As wide while waiting as when showing a key: the table does not jump.
    setMinimumWidth(fontMetrics().horizontalAdvance(tr("Нажмите клавишу...")) + 2 * fontMetrics().averageCharWidth() +
                    8);
    // The signal carries the state after the toggle, so a second click stops waiting; setChecked
    // in Wait does not emit clicked.
    connect(this, &QPushButton::clicked, this, [this](bool on) { Wait(on); });
    ShowKey({});
}

void KeyCapture::ShowKey(const QKeySequence& key) {
    key_ = key;
    Wait(false);
}

void KeyCapture::Wait(bool on) {
    waiting_ = on;
    setChecked(on);
    setText(on               ? tr("Нажмите клавишу...")
            : key_.isEmpty() ? QStringLiteral("—")
                             : key_.toString(QKeySequence::NativeText));
}

bool KeyCapture::event(QEvent* event) {
    // Caught here because QWidget::event would turn Tab into a focus move before keyPressEvent.
    if (waiting_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        event->accept();
        // The accepted override makes Qt deliver the key as a KeyPress instead of running a
        // shortcut.
        if (event->type() == QEvent::ShortcutOverride) return true;
        const auto* press = static_cast<QKeyEvent*>(event);
        // A modifier alone, or no key: still waiting for the key itself.
        if (IsModifierKey(press->key())) return true;
        switch (press->key()) {
            case Qt::Key_unknown:
            case 0: return true;
            case Qt::Key_Escape: Wait(false); return true;
            case Qt::Key_Backspace:
                Wait(false);
                emit ClearAsked();
                return true;
            default: break;
        }
        // Drops the keypad flag: Ctrl with keypad 5 is reported as Ctrl+5.
        const Qt::KeyboardModifiers held =
            press->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        Wait(false);
        emit KeyPressed(QKeyCombination(held, Qt::Key(press->key())));
        return true;
    }
    return QPushButton::event(event);
}

void KeyCapture::focusOutEvent(QFocusEvent* event) {
    if (waiting_) Wait(false);
    QPushButton::focusOutEvent(event);
}

}  // namespace pelm
