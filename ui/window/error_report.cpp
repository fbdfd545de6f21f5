/*
 * Turns an exception that ends a handler into a text and sends it to a box or to stderr.
 * RunHandler catches it, ErrorText words it, Report picks the way out, and ShowMessage runs the
 * before-box function, then the box function. Both functions live in statics that the setters
 * swap, so a replacement holds for the whole program until another is set.
 */
#include "ui/window/error_report.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "storage/write_error.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "ui/window/message_box.h"
#include "ui/window/program_icon.h"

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

BeforeMessageBoxFunction& CurrentBeforeBox() {
    static BeforeMessageBoxFunction function;
    return function;
}

}  // namespace

void ShowMessage(const QString& text) {
    // Copies: the box may run handlers that swap the functions meanwhile.
    if (const BeforeMessageBoxFunction before = CurrentBeforeBox()) before();
    // A box of the start-up may open before the window has set the icon.
    SetProgramIcon();
    const MessageBoxFunction function = CurrentMessageBox();
    function(text);
}

BeforeMessageBoxFunction SetBeforeMessageBox(BeforeMessageBoxFunction function) {
    return std::exchange(CurrentBeforeBox(), std::move(function));
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function) {
    // An empty function puts ShowModalBox back, so the stored one is never empty and ShowMessage
    // calls it without a check.
    return std::exchange(CurrentMessageBox(), function ? std::move(function) : ShowModalBox);
}

QString ErrorText(const std::exception& error) {
    QString text = QString::fromUtf8(error.what());
    if (const auto* write = dynamic_cast<const WriteError*>(&error); write && !write->Reason().empty())
        text += QLatin1Char('\n') + QString::fromStdString(write->Reason());
    return text;
}

void Report(const QString& text, ReportTo to) {
    if (to == ReportTo::MessageBox) {
        ShowMessage(text);
        return;
    }
    QString line = text;
    line.replace(QLatin1Char('\n'), QStringLiteral(": "));
    std::fprintf(stderr, "pelm-balls: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Catches what derives from std::exception; anything else thrown passes on to the caller.
bool RunHandler(const std::function<void()>& handler, ReportTo to) {
    QString error;
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        // The text is taken here because `e` cannot be used once the catch block ends.
        error = ErrorText(e);
    }
    // Shown outside the catch block: the box runs an event loop of its own.
    Report(error, to);
    return false;
}

}  // namespace pelm
