#include "ui/window/program_icon.h"

#include <QApplication>
#include <QIcon>
#include <QSize>
#include <QString>

namespace pelm {

void SetProgramIcon() {
    if (!QApplication::windowIcon().isNull()) return;
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/pelm-balls-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

}  // namespace pelm
