#include "ui/window/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "game/state.h"
#include "ui/render/field_painter.h"
#include "ui/window/language.h"

namespace pelm {
namespace {

// Sheet cell (colour, frame), cut as the painter cuts it: width / 8 by height / 6.
QImage SheetCell(const QImage& sheet, int colour, int frame) {
    const int w = sheet.width() / 8;
    const int h = sheet.height() / 6;
    return sheet.copy(colour * sheet.width() / 8, frame * sheet.height() / 6, w, h);
}

// The page is written whole in each language, not put together from tr()
// texts: help.html in Russian, help_<code>.html in another language, the
// English page for a language that has none yet.
QString PageText() {
    const Language language = CurrentLanguage();
    const QString own = language == Language::Russian ? QStringLiteral(":/help/help.html")
                                                      : QStringLiteral(":/help/help_%1.html").arg(language.Code());
    QFile page(QFile::exists(own) ? own : QStringLiteral(":/help/help_en.html"));
    if (!page.open(QIODevice::ReadOnly)) return QCoreApplication::translate("HelpWindow", "<p>Справка не найдена.</p>");
    return QString::fromUtf8(page.readAll());
}

QString Shown(const std::filesystem::path& folder) {
    return QDir::toNativeSeparators(QString::fromStdString(folder.lexically_normal().string())).toHtmlEscaped();
}

}  // namespace

QString HelpWindow::WithFilePlaces(QString page, const GameFiles& files) {
    return page.replace(QLatin1String("@PLAYER_FOLDER@"), Shown(files.PlayerFolder()))
        .replace(QLatin1String("@PLAYER_MUSIC@"), Shown(files.PlayerFolder() / file_names::Music))
        .replace(QLatin1String("@DATA_FOLDER@"), Shown(files.DataFolder()));
}

HelpWindow::HelpWindow(const QImage& sheet, const GameFiles& files, QWidget* parent)
    : QWidget(parent, Qt::Window), page_(WithFilePlaces(PageText(), files)) {
    setObjectName(QStringLiteral("HelpWindow"));
    // The desktop adds the game's name to the title itself.
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Справка"));
    setAccessibleName(QCoreApplication::translate("HelpWindow", "Справка"));
    resize(560, 600);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Справка"));
    browser_->setAccessibleDescription(QCoreApplication::translate("HelpWindow", "Как играть в Шарики"));
    browser_->setOpenExternalLinks(true);
    (new QVBoxLayout(this))->addWidget(browser_);
    layout()->setContentsMargins(0, 0, 0, 0);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this, this, &QWidget::close);
        shortcut->setContext(Qt::WindowShortcut);
    }
    ShowBallsOf(sheet);
}

QImage HelpWindow::JunkWell(const QImage& sheet) {
    // The lowest rows of six columns: J junk, a digit a colour, . empty. The
    // run of three in the middle row would clear and turn the junk beside it.
    constexpr std::array<std::string_view, 4> rows{
        "......",
        "J..J..",
        "J444JJ",
        "2JJ1J3",
    };
    const int cell = static_cast<int>(std::lround(sheet.width() / 8.0));
    QImage backdrop(cell * ColCount, cell * RowCount, QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    FieldPainter painter(sheet, backdrop);
    auto state = std::make_unique<GameState>();
    const int top = RowCount - static_cast<int>(rows.size());
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            state->Board[x][static_cast<size_t>(top) + y] = c == 'J' ? JunkBall : c == '.' ? EmptyCell : c - '0';
        }
    painter.PaintField(*state);
    return painter.FieldBuffer().copy(0, top * cell, static_cast<int>(rows[0].size()) * cell,
                                      static_cast<int>(rows.size()) * cell);
}

void HelpWindow::ShowBallsOf(const QImage& sheet) {
    // The pictures go into the document before the page that names them;
    // setting the page again lays it out with the new ones.
    QTextDocument* document = browser_->document();
    for (int colour = 0; colour < 8; ++colour)
        document->addResource(QTextDocument::ImageResource, QUrl(BallName(colour)), SheetCell(sheet, colour, 0));
    for (int frame = 1; frame < 6; ++frame)
        document->addResource(QTextDocument::ImageResource, QUrl(VanishName(frame)), SheetCell(sheet, 0, frame));
    document->addResource(QTextDocument::ImageResource, QUrl(JunkWellName()), JunkWell(sheet));
    const int scrolled = browser_->verticalScrollBar()->value();
    browser_->setHtml(page_);
    browser_->verticalScrollBar()->setValue(scrolled);
}

}  // namespace pelm
