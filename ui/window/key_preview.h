// The window's key preview: every key press that reaches the main window is
// handed to the window's key handler first, whatever control has the focus,
// and then goes on to that control as usual. Only a press that the window's
// shortcut handler takes is swallowed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace pelm {

// The key codes the game knows keys by (19 Pause, 37 Left, 38 Up, 39 Right,
// 40 Down, 13 Enter, letters and digits as their capitals' codes, ...);
// 0 for a key without one here.
uint16_t VirtualKeyCode(int qtKey);

class KeyPreview : public QObject {
public:
    // Watches the key presses delivered to `window`'s top-level window, and
    // calls onKey with the code of every one that has a code (auto-repeats too).
    // `onShortcut`, when given, sees each press first (Qt key, modifiers,
    // auto-repeat); a press it returns true for goes no further.
    using ShortcutHandler = std::function<bool(int qtKey, Qt::KeyboardModifiers modifiers, bool autoRepeat)>;
    KeyPreview(QWidget* window, std::function<void(uint16_t key)> onKey, ShortcutHandler onShortcut = {});
    ~KeyPreview() override;
    KeyPreview(const KeyPreview&) = delete;
    KeyPreview& operator=(const KeyPreview&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<void(uint16_t)> onKey_;
    ShortcutHandler onShortcut_;
};

}  // namespace pelm
