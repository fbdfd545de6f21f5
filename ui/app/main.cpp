// Pelm Balls: find the game's files and its language, read the command line,
// set the application's title, make the window (which runs the
// start-up), show it and serve it until it is closed, by the player or by a
// signal (kill, Ctrl+C, hang-up), which closes it the same way. A FILE given
// on the command line is a saved game that opens once the window is shown.
#include <QApplication>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "storage/game_files.h"
#include "ui/window/error_report.h"
#include "ui/window/language.h"
#include "ui/window/captions_ahead.h"
#include "ui/window/main_window.h"
#include "ui/window/stored_looks.h"
#include "ui/app/command_line.h"
#include "ui/app/display_check.h"
#include "ui/app/fonts_ahead.h"
#if PELM_TEST_HOOKS
#include "ui/app/measure_hooks.h"
#endif
#include "ui/app/quit_signals.h"
#include "ui/app/verify_replay.h"

namespace {

// The folder of this program (as QCoreApplication::applicationDirPath() finds
// it, but before there is an application).
std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) exe = std::filesystem::canonical(argv0, error);
    return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

int main(int argc, char* argv[]) {
    // A block of 128 KiB or more always gets pages of its own, given back
    // when it is freed: glibc would otherwise raise that limit to the largest
    // block freed so far, the 600 x 600 backdrop decoded for the start-up, and
    // keep the later ones in the heap. Measured paused after start-up: about
    // 0.2 MB less. (One arena for all threads saved another 0.04 MB but made
    // the threads that decode ahead at start-up wait for the main thread's
    // heap.)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Before anything that takes time: a kill, Ctrl+C or hang-up during the
    // start-up closes the game as cleanly as one later on.
    pelm::CatchQuitSignals();
    [[maybe_unused]] const auto started = std::chrono::steady_clock::now();  // for the measuring hooks
    pelm::GameFiles files = pelm::FilesOfThisProgram(ExecutableFolder(argv[0]));
    // The language: the one stored in options.ini, else the desktop's. The
    // settings an earlier version kept with the records count until they move.
    std::error_code absent;
    const bool onlyOldOptions = !files.OldOptions().empty() && !std::filesystem::exists(files.Options(), absent) &&
                                std::filesystem::exists(files.OldOptions(), absent);
    const pelm::Language language = pelm::ChooseLanguage(onlyOldOptions ? files.OldOptions() : files.Options());
    // Read before the display is opened: --help works on a bare console, and
    // neither it nor --version touches a file.
    const pelm::CommandLine line =
        pelm::ParseCommandLine("pelm-balls", std::vector<std::string>(argv + 1, argv + argc), language);
    if (line.action == pelm::CommandLine::Action::PrintAndExit) {
        std::fputs(line.output.c_str(), line.exitCode == 0 ? stdout : stderr);
        return line.exitCode;
    }
    // A replay played with no window, so with no display.
    if (line.action == pelm::CommandLine::Action::VerifyReplay) {
        const pelm::ReplayVerdict verdict = pelm::VerifyReplay("pelm-balls", line.file);
        std::fputs(verdict.output.c_str(), stdout);
        std::fputs(verdict.errors.c_str(), stderr);
        return verdict.exitCode;
    }
    // An options.ini an earlier version kept with the records moves to the
    // config folder. A move that fails leaves it in use where it is: the
    // settings are kept all the same, so this is only told.
    const std::filesystem::path configFolder = files.ConfigFolder();
    if (const int error = files.MoveOldOptions(); error != 0)
        std::fprintf(stderr, "pelm-balls: %s stays in use: it cannot move to %s: %s\n", files.Options().c_str(),
                     configFolder.c_str(), std::strerror(error));
    // With no display to show a window on, say so in one line instead of
    // letting the toolkit abort (unless the command line chose one).
    if (const auto missing = pelm::MissingDisplay([](const char* name) { return std::getenv(name); });
        missing && !line.displayChosen) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    // While the toolkit connects to the display and loads its plugins, a
    // thread reads the font configuration, which the window's first text
    // would otherwise wait for.
    pelm::FontsAhead fontsAhead;
    const pelm::StoredLooks looks = pelm::ReadStoredLooks(files.Options());
    // X11's shared-memory image put waits for the server on every repaint; our repaints are a few cells.
    // Measured under Xvfb (scripts/measure-window.sh): with shared memory the tick at the fastest
    // levels' 2 ms runs 0.2-0.5 ms longer, while the private memory it saves (the backing store's
    // copy in the heap) is about 1 MB. Qt reads any value as "off"; "0" here means shared memory on.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    else if (qgetenv("QT_XCB_NO_MITSHM") == "0")
        qunsetenv("QT_XCB_NO_MITSHM");
    // Qt takes its own options (-platform, -style, ...) out of what it is
    // given; what follows "--" is the file's alone.
    int qtArgc = pelm::ArgumentsForQt(argc, argv);
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("pelm-balls"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pelm Balls"));
    // Task bars and docks find our .desktop file, and with it our icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELM_APP_ID));
    // The language before any window text is made.
    pelm::UseLanguage(language);
    fontsAhead.Wait();
    // The chrome's words in that language, painted while the window's
    // widgets are made.
    pelm::CaptionsAhead captionsAhead(looks.skin, looks.zoomPercent);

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
        pelm::MainWindow::Settings settings;
        settings.openFile = line.file;  // as the system gave it: a name need not be UTF-8
        settings.startDemo = line.demo;
        window = std::make_unique<pelm::MainWindow>(settings, files);
    });
    // What the window did not ask for goes now: a smaller zoom than the
    // stored one, because the screen is smaller.
    captionsAhead.Forget();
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
