#include "ui/window/program_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace pelm {
namespace {

QString PictureOf(int side) { return QStringLiteral(":/icons/pelm-balls-%1.png").arg(side); }

// Draws the icon from its embedded pictures on each call: the file of the
// size asked for, else the smallest larger one scaled down, else the largest.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QList<QSize> sizes = ProgramIconSizes();
        QSize file = sizes.last();
        for (const QSize& s : sizes) {
            if (s.width() >= size.width() && s.height() >= size.height()) {
                file = s;
                break;
            }
        }
        QPixmap picture(PictureOf(file.width()));
        // Never enlarged: a size above the largest gets the largest.
        if (picture.isNull() || file == size || file.width() < size.width() || file.height() < size.height())
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize largest = ProgramIconSizes().last();
        return largest.scaled(size.boundedTo(largest), Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return ProgramIconSizes(); }
    QString key() const override { return QStringLiteral("pelm-balls-program-icon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

}  // namespace

QList<QSize> ProgramIconSizes() { return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}; }

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

void SetProgramIcon() {
    if (!QApplication::windowIcon().isNull()) return;
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace pelm
