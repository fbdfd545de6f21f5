// Pelm Balls: set the application's title, make the window (which runs the
// start-up), show it and serve it until it is closed, by the player or by a
// signal (kill, Ctrl+C, hang-up), which closes it the same way. A FILE given
// on the command line is a saved game that opens once the window is shown.
#include <QApplication>
#include <QFile>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "storage/game_files.h"
#include "ui/window/error_report.h"
#include "ui/window/language.h"
#include "ui/window/main_window.h"
#include "ui/app/command_line.h"
#include "ui/app/display_check.h"
#if PELM_TEST_HOOKS
#include "ui/app/measure_hooks.h"
#endif
#include "ui/app/quit_signals.h"

int main(int argc, char* argv[]) {
    // Before anything that takes time: a kill, Ctrl+C or hang-up during the
    // start-up closes the game as cleanly as one later on.
    pelm::CatchQuitSignals();
    [[maybe_unused]] const auto started = std::chrono::steady_clock::now();  // for the measuring hooks
    // Read before the display is opened: --help works on a bare console.
    const pelm::CommandLine line =
        pelm::ParseCommandLine("pelm-balls", std::vector<std::string>(argv + 1, argv + argc));
    if (line.action == pelm::CommandLine::Action::PrintAndExit) {
        std::fputs(line.output.c_str(), line.exitCode == 0 ? stdout : stderr);
        return line.exitCode;
    }
    // With no display to show a window on, say so in one line instead of
    // letting the toolkit abort.
    if (const auto missing = pelm::MissingDisplay([](const char* name) { return std::getenv(name); })) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    // X11's shared-memory image put waits for the server on every repaint; our repaints are a few cells.
    // Qt reads any value as "off"; "0" here means shared memory on.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    else if (qgetenv("QT_XCB_NO_MITSHM") == "0")
        qunsetenv("QT_XCB_NO_MITSHM");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelm-balls"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pelm Balls"));
    // Task bars and docks find our .desktop file, and with it our icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELM_APP_ID));
    // The language before any window text is made: the one stored in
    // options.ini (found as the window finds it), else the desktop's.
    pelm::UseLanguage(pelm::ChooseLanguage(
        pelm::GameFiles::ForExecutable(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                                       pelm::PlayerDataFolder().value_or(std::filesystem::path()))
            .Options()));

    std::unique_ptr<pelm::MainWindow> window;
    // The records are written by the window's close (failures go to stderr),
    // then the loop ends with 0, also from inside a message box's own loop.
    // A signal while the window is still being made (a box of the start-up
    // runs an event loop) ends that box and closes the window once it is made.
    bool signalBeforeWindow = false;
    pelm::QuitSignals quitSignals([&] {
        if (window)
            window->CloseOnSignal();
        else
            signalBeforeWindow = true;
        QCoreApplication::exit(0);
    });
    const bool created = pelm::RunHandler([&] {
        QIcon icon;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/pelm-balls-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
        pelm::MainWindow::Settings settings;
        settings.openFile = line.file;  // as the system gave it: a name need not be UTF-8
        window = std::make_unique<pelm::MainWindow>(settings);
    });
    if (!created) return 1;
    if (signalBeforeWindow) {
        window->CloseOnSignal();
        window->LeaveSoundToExit();
        return 0;
    }
#if PELM_TEST_HOOKS
    pelm::InstallMeasureHooks(*window, started);
#endif
    window->show();
    const int code = QApplication::exec();
    // The window has closed and written what it keeps.
    window->LeaveSoundToExit();
    return code;
}
