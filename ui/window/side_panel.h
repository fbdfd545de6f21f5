// The panel beside a well: the four counters on their plates, the key of ball
// colours, and the next column in its frame. The single game has one; a match
// has one beside each well, laid out alike at every zoom.
#pragma once

#include <QSize>

#include <array>

class QWidget;

namespace pelm {

class PaintBox;
class PictureBox;
class ShadowLabel;

struct SidePanelParts {
    QWidget* panel = nullptr;
    PictureBox* counterPlates = nullptr;  // the plates of the four counters
    PictureBox* ballKey = nullptr;        // the key of ball colours
    PictureBox* sideFiller = nullptr;     // the filler between the key and the rail
    PictureBox* nextRail = nullptr;       // the rail above the next-figure frame
    PictureBox* nextFrame = nullptr;      // the frame around the next column
    PictureBox* sideFoot = nullptr;       // the panel's foot
    PaintBox* preview = nullptr;          // the next column
    // Top to bottom: the best score (a match: the junk waiting), the level,
    // the bombs, the score.
    std::array<ShadowLabel*, 4> counters{};
};

// Makes the parts on `panel`, each named as the single game's are
// ("counterPlates", ..., "preview", "bestScoreCounter", ...).
SidePanelParts MakeSidePanel(QWidget* panel);

// Places the parts for the panel's size at `zoomPercent`; `previewSize` is
// the painter's preview area.
void PlaceSidePanel(const SidePanelParts& parts, int zoomPercent, QSize previewSize);

}  // namespace pelm
