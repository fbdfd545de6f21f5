#include "ui/window/error_report.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <exception>
#include <utility>

#include "ui/window/message_box.h"

namespace pelm {
namespace {

void ShowModalBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    GiveTitleRoom(box);
    box.exec();
}

MessageBoxFunction& CurrentMessageBox() {
    static MessageBoxFunction function = ShowModalBox;
    return function;
}

}  // namespace

void ShowMessage(const QString& text) {
    // A copy: the box may run handlers that swap the function meanwhile.
    const MessageBoxFunction function = CurrentMessageBox();
    function(text);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function) {
    return std::exchange(CurrentMessageBox(), function ? std::move(function) : ShowModalBox);
}

bool RunHandler(const std::function<void()>& handler) {
    QString error;
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // Shown outside the catch block: the box runs an event loop of its own.
    ShowMessage(error);
    return false;
}

}  // namespace pelm
