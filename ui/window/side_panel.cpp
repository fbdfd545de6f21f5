/*
 * Creates the widgets of a side panel once, then lays them out as often as needed. MakeSidePanel
 * only names and fills them; they have no useful geometry until PlaceSidePanel runs, which reads
 * the panel's current size, so the panel must be resized first. The upper parts are measured down
 * from the top and the lower ones up from the bottom, and a stretched filler takes up the
 * difference.
 */
#include "ui/window/side_panel.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <algorithm>

#include "assets/zooms.h"
#include "ui/render/paint_box.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome.h"
#include "ui/window/window_zoom.h"

namespace pelm {
namespace {

// The counters' boxes on the side panel (100 %), their font and shadow.
struct CounterDesign {
    const char* name;
    QRect box;
    const char* text;
};
// The row order is the order of SidePanelParts::counters, since both functions pair them by index.
const std::array<CounterDesign, 4> kCounterDesign{{
    {"bestScoreCounter", {88, 12, 45, 21}, "100"},
    {"levelCounter", {88, 52, 49, 21}, "1"},
    {"bombsCounter", {88, 92, 49, 21}, "3"},
    {"scoreCounter", {88, 132, 49, 21}, "0"},
}};
constexpr int CounterFontPixels = 13;

// The preview's place in the well of its frame's picture (100 %).
constexpr int PreviewLeft = 60;
constexpr int PreviewBelowFrameTop = 83;

PictureBox* MakePicture(const char* name, QWidget* parent, bool stretch = false) {
    auto* box = new PictureBox(QString::fromLatin1(name), parent);
    box->SetStretch(stretch);
    return box;
}

}  // namespace

SidePanelParts MakeSidePanel(QWidget* panel) {
    SidePanelParts parts;
    parts.panel = panel;
    parts.counterPlates = MakePicture("counterPlates", panel);
    parts.ballKey = MakePicture("ballKey", panel);
    parts.sideFiller = MakePicture("sideFiller", panel, true);
    parts.nextRail = MakePicture("nextRail", panel);
    parts.nextFrame = MakePicture("nextFrame", panel);
    parts.sideFoot = MakePicture("sideFoot", panel);
    parts.preview = new PaintBox(panel);
    parts.preview->setObjectName(QStringLiteral("preview"));
    for (size_t i = 0; i < kCounterDesign.size(); ++i) {
        auto* label = new ShadowLabel(panel);
        label->setObjectName(QString::fromLatin1(kCounterDesign[i].name));
        label->setAlignment(Qt::AlignCenter);
        label->setShrinkToFit(true);  // a hand-edited save may hold any number
        label->setText(QString::fromLatin1(kCounterDesign[i].text));
        parts.counters[i] = label;
    }
    return parts;
}

void PlaceSidePanel(const SidePanelParts& parts, int zoomPercent, QSize previewSize) {
    const auto z = [zoomPercent](int length) { return ZoomedLength(length, zoomPercent); };
    const int pw = parts.panel->width();
    const int middle = parts.panel->height();
    parts.counterPlates->setGeometry(0, 0, pw, z(164));
    // Heights are differences of zoomed edges, not zoomed heights: the key ends at exactly z(206),
    // where the filler starts, so rounding leaves no gap or overlap.
    parts.ballKey->setGeometry(0, z(164), pw, z(206) - z(164));
    parts.sideFoot->setGeometry(0, middle - z(36), pw, z(36));
    parts.nextFrame->setGeometry(0, middle - z(258), pw, z(258) - z(36));
    parts.nextRail->setGeometry(0, middle - z(283), pw, z(283) - z(258));
    // Reads the rail's position, so the rail must be placed first. With unscaled lengths, a panel
    // 600 high has its rail at 317 and a filler of 111; below 489 the height would be negative and
    // is held at 0.
    parts.sideFiller->setGeometry(0, z(206), pw, std::max(0, parts.nextRail->y() - z(206)));
    // The preview in the well of its frame's picture, one cell wide.
    parts.preview->setGeometry(z(PreviewLeft), parts.nextFrame->y() + z(PreviewBelowFrameTop), previewSize.width(),
                               previewSize.height());
    QFont counterFont(QStringLiteral("DejaVu Sans"));
    counterFont.setPixelSize(z(CounterFontPixels));
    for (size_t i = 0; i < kCounterDesign.size(); ++i) {
        parts.counters[i]->setGeometry(ZoomedRect(kCounterDesign[i].box, zoomPercent));
        parts.counters[i]->setFont(counterFont);
        parts.counters[i]->setShadowOffset(-z(1), z(1));  // one pixel to the lower left
    }
}

}  // namespace pelm
