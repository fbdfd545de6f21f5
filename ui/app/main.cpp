// Pelm Balls: set the application's title, make the window (which runs the
// start-up), show it and serve it until it is closed, by the player or by a
// signal (kill, Ctrl+C, hang-up), which closes it the same way.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <chrono>
#include <exception>
#include <memory>

#include "assets/pictures.h"
#include "ui/window/error_report.h"
#include "ui/window/main_window.h"
#include "ui/app/measure_hooks.h"
#include "ui/app/quit_signals.h"

int main(int argc, char* argv[]) {
    const auto started = std::chrono::steady_clock::now();
    // X11's shared-memory image put waits for the server on every repaint; our repaints are a few cells.
    // Qt reads any value as "off"; "0" here means shared memory on.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    else if (qgetenv("QT_XCB_NO_MITSHM") == "0") qunsetenv("QT_XCB_NO_MITSHM");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelm Balls"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pelm Balls"));

    std::unique_ptr<pelm::TForm1> Form1;
    const bool created = pelm::RunHandler([&] {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(pelm::LoadPicture(QStringLiteral("app")))));
        Form1 = std::make_unique<pelm::TForm1>(pelm::TForm1::Settings{});
    });
    if (!created) return 1;
    pelm::InstallMeasureHooks(*Form1, started);
    // The records are written by the window's close, then the loop ends with 0,
    // also from inside a message box's own loop.
    pelm::QuitSignals quitSignals([&] {
        Form1->close();
        QCoreApplication::exit(0);
    });
    Form1->show();
    const int code = QApplication::exec();
    // The window has closed and written what it keeps.
    Form1->LeaveSoundToExit();
    return code;
}
