// The help menu's commands: the help window ("Содержание", F1), the about
// dialog ("О программе...") and the project's home page ("Посетить сайт
// разработчика").
#include "ui/window/main_window.h"
#include "ui/window/match_session.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

#include <SDL.h>

#include "assets/jpeg_decoder.h"
#include "media/mixer_library.h"
#include "media/sdl_library.h"
#include "ui/window/help_window.h"

namespace pelm {
namespace {

QString VersionOf(const SDL_version& v) { return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch); }

// The libraries as loaded now, not as built against: what the player runs.
// SDL loads here if neither the gamepad nor the sound has loaded it yet; the
// mixer's is known once the sound output has loaded it ("?" on a machine
// without them).
QString LibraryVersions() {
    SDL_version sdl{};
    const SdlLibrary* sdlLibrary = LoadSdl();
    if (sdlLibrary != nullptr) sdlLibrary->GetVersion(&sdl);
    const MixerLibrary* library = LoadedMixer();
    const SDL_version* mixer = library != nullptr ? library->Linked_Version() : nullptr;
    return QStringLiteral("Qt %1<br>SDL2 %2<br>SDL2_mixer %3<br>%4")
        .arg(QString::fromLatin1(qVersion()), sdlLibrary != nullptr ? VersionOf(sdl) : QStringLiteral("?"), mixer ? VersionOf(*mixer) : QStringLiteral("?"),
             JpegLibraryVersion().toHtmlEscaped());
}

// The game's icon beside its text; the text wraps so that the dialog is no
// wider than the game's window.
QDialog* MakeAboutDialog(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("AboutDialog"));
    dialog->setWindowTitle(QCoreApplication::translate("AboutDialog", "О программе"));
    dialog->setMaximumWidth(parent->width());
    auto* layout = new QVBoxLayout(dialog);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(dialog);
    icon->setObjectName(QStringLiteral("AboutIcon"));
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/pelm-balls-64.png")));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
    auto* text = new QLabel(dialog);
    text->setObjectName(QStringLiteral("AboutText"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setText(
        QCoreApplication::translate("AboutDialog",
                                    "<h3>Шарики (Pelm Balls)</h3>"
                                    "<p>Версия %1</p>"
                                    "<p>Головоломка с падающими столбиками: складывайте ряды из трёх и больше "
                                    "шариков одного цвета по горизонтали, вертикали и диагонали.</p>"
                                    "<p>Свободная программа: её можно использовать, изменять и распространять "
                                    "на условиях лицензии MIT.</p>"
                                    "<p>Библиотеки:<br>%2</p>")
            .arg(QString::fromUtf8(PELM_VERSION), LibraryVersions()));
    text->setAccessibleName(QCoreApplication::translate("AboutDialog", "О программе"));
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

}  // namespace

void MainWindow::PauseIfRunning() {
    // As the pause toggle pauses: the red lamp, and the toggle resumes it.
    if (game_.State().TickRuns()) game_.Act({Action::TogglePause});
    if (match_) match_->SetPlayerPaused(true);
}

void MainWindow::OnHelpContents() {
    Handle([this] {
        PauseIfRunning();
        if (help_ == nullptr) help_ = new HelpWindow(SheetOf(ballLook_), *files_, this);
        help_->show();
        help_->raise();
        help_->activateWindow();
    });
}

void MainWindow::OnAbout() {
    Handle([this] {
        // It pauses a running game as the help does; closing it leaves the
        // game paused. Shown without a loop of its own; the window stays the owner.
        PauseIfRunning();
        QDialog* dialog = MakeAboutDialog(this);
        dialog->open();
    });
}

void MainWindow::OnVisitHomePage() {
    Handle([this] {
        if (!settings_.homePage.isEmpty()) QDesktopServices::openUrl(QUrl(settings_.homePage));
    });
}

}  // namespace pelm
