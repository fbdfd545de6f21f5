// The help window: a page about the game (help.html, or help_en.html in
// English) in a text browser, illustrated with
// balls cut from the game's own sprite sheet, the one of the look in use.
#pragma once

#include <QImage>
#include <QWidget>

class QTextBrowser;

namespace pelm {

class HelpWindow : public QWidget {
public:
    // `sheet`: the ball sprite sheet (8 colours by 6 frames). The window is a
    // top-level window of its own that stays with `parent`.
    HelpWindow(const QImage& sheet, QWidget* parent);

    QTextBrowser* Browser() const { return browser_; }

    // Shows the balls of another sheet (the player chose another look); the
    // page stays where it was scrolled to.
    void ShowBallsOf(const QImage& sheet);

    // The page's pictures: "ball-C.png" is colour C whole (C 0..7),
    // "vanish-F.png" is colour 0 in vanish frame F (F 1..5).
    static QString BallName(int colour) { return QStringLiteral("ball-%1.png").arg(colour); }
    static QString VanishName(int frame) { return QStringLiteral("vanish-%1.png").arg(frame); }

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace pelm
