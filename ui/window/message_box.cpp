#include "ui/window/message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace pelm {

void GiveTitleRoom(QMessageBox& box) {
    // The desktop's buttons and margins beside the title, and a little more
    // for a title bar font larger than the box's.
    constexpr int kTitleBarRoom = 200;
    const int width = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // The box sizes itself to its layout each time it is shown: a row of
    // that width under everything holds it open.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace pelm
