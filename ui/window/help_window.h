// The help window: a page about the game (help.html, or help_en.html in
// English) in a text browser, illustrated with
// balls cut from the game's own sprite sheet, the one of the look in use.
// The page names the folders the game really uses. Escape and Ctrl+W close it.
#pragma once

#include <QImage>
#include <QWidget>

#include "storage/game_files.h"

class QTextBrowser;

namespace pelm {

class HelpWindow : public QWidget {
public:
    // `sheet`: the ball sprite sheet (8 colours by 6 frames); `files`: where
    // the game's files are. The window is a top-level window of its own that
    // stays with `parent`.
    HelpWindow(const QImage& sheet, const GameFiles& files, QWidget* parent);

    // Shows the balls of another sheet (the player chose another look); the
    // page stays where it was scrolled to.
    void ShowBallsOf(const QImage& sheet);

    // The page's pictures: "ball-C.png" is colour C whole (C 0..7),
    // "vanish-F.png" is colour 0 in vanish frame F (F 1..5).
    static QString BallName(int colour) { return QStringLiteral("ball-%1.png").arg(colour); }
    static QString VanishName(int frame) { return QStringLiteral("vanish-%1.png").arg(frame); }
    // "junk-well.png": the foot of a match's well, balls among junk ("Игра вдвоём").
    static QString JunkWellName() { return QStringLiteral("junk-well.png"); }
    // That picture: the playfield's painter over a black backdrop, the
    // sheet's balls and its junk stones (made from the balls at run time).
    static QImage JunkWell(const QImage& sheet);

    // `page` with its marks @PLAYER_FOLDER@, @PLAYER_MUSIC@ and @DATA_FOLDER@
    // replaced by the folders of `files`.
    static QString WithFilePlaces(QString page, const GameFiles& files);

private:
    QTextBrowser* browser_ = nullptr;
    QString page_;
};

}  // namespace pelm
