/*
 * Builds the two sides of a match and the strip between them, and keeps them painted and laid out.
 * The constructor only makes the widgets and hooks each well and preview to a composer, which asks
 * stateOf_ for the side's game state at paint time. Nothing is composed until SetStates has given
 * that function and ApplyLooks has made the painters. ApplyLooks hands each painter's buffers to
 * its paint boxes, then Relayout places everything from the zoom and the view's size, as it does
 * again on every resize.
 */
#include "ui/window/match_view.h"

#include <QCoreApplication>
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <QResizeEvent>

#include <algorithm>
#include <string_view>

#include "assets/pictures.h"
#include "assets/zooms.h"
#include "ui/render/paint_box.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome.h"
#include "ui/window/chrome_captions.h"
#include "ui/window/window_zoom.h"

namespace pelm {
namespace {

// In a match the first counter tells the junk waiting to drop, not the record.
const char* const JunkCaption = QT_TRANSLATE_NOOP("ChromeCaptions", "Грязь");

// The place is recognised by its source text, compared by content before any translation, so a
// change to that word in the chrome's captions must be made here too, or the plate falls through
// to its ordinary caption.
QString MatchCaption(const CaptionPlace& place) {
    if (place.picture == ChromePicture::CounterPlates && std::string_view(place.text) == "Рекорд")
        return QCoreApplication::translate(kCaptionsContext, JunkCaption);
    return CaptionText(place);
}

QColor ToColour(Rgb8 c) { return QColor(c.r, c.g, c.b); }

ShadowLabel* MakeLabel(const QString& name, QWidget* parent) {
    auto* label = new ShadowLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setShrinkToFit(true);
    return label;
}

// The strip's words (100 %): the round, the rounds won, the note, each
// centred in its band.
constexpr int RoundTop = 40;
constexpr int RoundHeight = 24;
constexpr int ScoreTop = 70;
constexpr int ScoreHeight = 44;
constexpr int NoteTop = 130;
constexpr int NoteHeight = 20;
// The hint starts where the note ends (130 + 20 = 150) and shares its height, so it ends at 170,
// ten pixels above the played rounds.
constexpr int HintTop = 150;
constexpr int RoundsTop = 180;
constexpr int RoundsHeight = 3 * 18;  // a line a round

}  // namespace

MatchView::MatchView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("matchView"));
    const char* names[] = {"leftSide", "rightSide"};
    for (size_t i = 0; i < halves_.size(); ++i) {
        Half& half = halves_[i];
        half.area = new QWidget(this);
        half.area->setObjectName(QString::fromLatin1(names[i]));
        half.border = new PictureBox(QStringLiteral("leftBorder"), half.area);
        half.border->SetStretch(true);
        half.well = new PaintBox(half.area);
        half.well->setObjectName(QStringLiteral("playfield"));
        auto* panel = new QWidget(half.area);
        panel->setObjectName(QStringLiteral("sidePanel"));
        half.panel = MakeSidePanel(panel);
        const auto side = static_cast<Side>(i);
        // Screen readers read each well and preview as its player's.
        const QString player = i == 0 ? QCoreApplication::translate("MatchView", "Игрок 1")
                                      : QCoreApplication::translate("MatchView", "Игрок 2");
        half.well->setAccessibleName(QCoreApplication::translate("MatchView", "Стакан: %1").arg(player));
        half.panel.preview->setAccessibleName(
            QCoreApplication::translate("MatchView", "Следующая фигура: %1").arg(player));
        // The composers look the half up at each paint, since its painter is empty until
        // ApplyLooks and is rebuilt by each later call. An empty rectangle means that nothing was
        // painted.
        half.well->SetPartialComposer([this, side] {
            Half& h = halves_[Index(side)];
            return h.painter && stateOf_ ? h.painter->PaintField(stateOf_(side)) : QRect();
        });
        half.panel.preview->SetPartialComposer([this, side] {
            Half& h = halves_[Index(side)];
            return h.painter && stateOf_ ? h.painter->PaintPreview(stateOf_(side)) : QRect();
        });
        half.well->SetOnPress([this, side](int x, int y) {
            const Half& h = halves_[Index(side)];
            const int cell = h.painter ? std::max(h.painter->CellSize(), 1) : 1;
            // Division in C++ rounds toward zero, which would put a press just left of or above
            // the well into cell 0. This rounds down instead: with cells of 20 pixels, -5 gives -1
            // - 4 / 20 = -1, and -21 gives -1 - 20 / 20 = -2. The cell size is held to at least 1
            // so that the division is defined.
            const auto floorDiv = [cell](int v) { return v >= 0 ? v / cell : -1 - (-1 - v) / cell; };
            if (onPress_) onPress_(side, floorDiv(x), floorDiv(y));
        });
    }
    middle_ = new PictureBox(QStringLiteral("matchScoreStrip"), this);
    middle_->SetStretch(true);
    roundLabel_ = MakeLabel(QStringLiteral("matchRound"), middle_);
    scoreLabel_ = MakeLabel(QStringLiteral("matchScore"), middle_);
    noteLabel_ = MakeLabel(QStringLiteral("matchNote"), middle_);
    hintLabel_ = MakeLabel(QStringLiteral("matchHint"), middle_);
    roundsLabel_ = MakeLabel(QStringLiteral("matchRounds"), middle_);
    roundsLabel_->setShrinkToFit(false);  // a line a round, each short enough
}

// Null until ApplyLooks has run. A later ApplyLooks destroys the painter and builds another in its
// place, so references to its buffers must not be kept across that call.
const FieldPainter* MatchView::Painter(Side side) const {
    const Half& half = halves_[Index(side)];
    return half.painter ? &*half.painter : nullptr;
}

// The order matters: zoom_ is set first because Relayout reads it, and the painters are made
// before Relayout because it takes the cell and preview sizes from them.
void MatchView::ApplyLooks(const QImage& sheet, const QImage& backdrop, Skin skin, BallLook look, int zoomPercent) {
    zoom_ = zoomPercent;
    const SkinColours colours = ColoursOf(skin);
    const auto picture = [skin, zoomPercent](ChromePicture which) {
        return CaptionedPicture(which, skin, zoomPercent, MatchCaption);
    };
    const QImage ballKey = LoadPicture(QString::fromStdString(ZoomedPictureName(BallKeyName(look, skin), zoomPercent)));
    for (Half& half : halves_) {
        // This destroys the old painter together with the buffers the paint boxes were pointed at,
        // so both SetImage calls below must follow before anything is painted.
        half.painter.emplace(sheet, backdrop, zoomPercent);
        half.painter->SetPauseColours(ToColour(colours.window), ToColour(colours.counterText));
        half.well->SetImage(&half.painter->FieldBuffer());
        half.panel.preview->SetImage(&half.painter->PreviewBuffer());
        half.border->SetPicture(picture(ChromePicture::LeftBorder));
        half.panel.counterPlates->SetPicture(picture(ChromePicture::CounterPlates));
        half.panel.ballKey->SetPicture(ballKey);
        half.panel.sideFiller->SetPicture(picture(ChromePicture::PanelFiller));
        half.panel.nextRail->SetPicture(picture(ChromePicture::PanelRail));
        half.panel.nextFrame->SetPicture(picture(ChromePicture::NextFigure));
        half.panel.sideFoot->SetPicture(picture(ChromePicture::PanelFoot));
        for (ShadowLabel* counter : half.panel.counters)
            counter->setColours(ToColour(colours.counterText), ToColour(colours.counterShadow));
    }
    middle_->SetPicture(picture(ChromePicture::PanelFiller));
    for (ShadowLabel* label : {roundLabel_, scoreLabel_, noteLabel_, hintLabel_, roundsLabel_})
        label->setColours(ToColour(colours.counterText), ToColour(colours.counterShadow));
    // The wells and previews get their new sizes before they are painted, so the pictures are
    // composed once for the final layout.
    Relayout();
    for (const Side side : {Side::Left, Side::Right}) {
        PaintWell(side);
        PaintPreview(side);
    }
}

void MatchView::SetStates(std::function<const GameState&(Side)> stateOf) { stateOf_ = std::move(stateOf); }

void MatchView::SetOnWellPress(std::function<void(Side, int, int)> onPress) { onPress_ = std::move(onPress); }

void MatchView::ShowCounters(Side side, int32_t junk, int64_t level, int64_t bombs, int64_t score) {
    const SidePanelParts& panel = halves_[Index(side)].panel;
    // The order is that of the panel's counters from the first plate on, and of the captions
    // below; the loop runs over the panel's counters, so a counter added there needs an entry in
    // both arrays.
    const int64_t values[] = {junk, level, bombs, score};
    // Screen readers read a counter as its caption and number.
    static const std::array<const char*, 4> captions{
        QT_TRANSLATE_NOOP("MatchView", "Грязь: %1"), QT_TRANSLATE_NOOP("MatchView", "Уровень: %1"),
        QT_TRANSLATE_NOOP("MatchView", "Бомбы: %1"), QT_TRANSLATE_NOOP("MatchView", "Очки: %1")};
    for (size_t i = 0; i < panel.counters.size(); ++i) {
        panel.counters[i]->setText(QString::number(values[i]));
        panel.counters[i]->setAccessibleName(QCoreApplication::translate("MatchView", captions[i]).arg(values[i]));
    }
}

void MatchView::ShowRound(int32_t round, int32_t leftWins, int32_t rightWins, const QString& note,
                          const QString& hint) {
    roundLabel_->setText(QCoreApplication::translate("MatchView", "Раунд %1").arg(round));
    scoreLabel_->setText(QStringLiteral("%1 : %2").arg(leftWins).arg(rightWins));
    noteLabel_->setText(note);
    hintLabel_->setText(hint);
}

// Scores of 120 : 80 and 95 : 110 become two lines on the strip, while a screen reader gets them
// in one line parted by a comma. An empty list clears the label.
void MatchView::ShowPlayedRounds(const std::vector<MatchReplay::Round>& rounds) {
    QStringList lines;
    for (const MatchReplay::Round& round : rounds)
        lines << QStringLiteral("%1 : %2").arg(round.scores[0]).arg(round.scores[1]);
    roundsLabel_->setText(lines.join(QLatin1Char('\n')));
    roundsLabel_->setAccessibleName(
        QCoreApplication::translate("MatchView", "Очки сыгранных раундов: %1").arg(lines.join(QStringLiteral(", "))));
}

// The text is kept in the painter, not in the view, so a plate set before ApplyLooks is dropped.
// Setting the same text again returns early and costs no repaint.
void MatchView::SetPlate(Side side, const QString& text) {
    Half& half = halves_[Index(side)];
    if (!half.painter || half.painter->PlateText() == text) return;
    half.painter->SetPlateText(text);
    PaintWell(side);
}

void MatchView::PaintWell(Side side) { halves_[Index(side)].well->ShowNow(); }

void MatchView::PaintPreview(Side side) { halves_[Index(side)].panel.preview->ShowNow(); }

void MatchView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

// The halves take their width from the zoom alone and the strip gets what is left. With halves of
// 300 pixels, a view 700 wide has a strip of 100 and its right half at 400; at 500 wide the strip
// is 0 and the right half, at 300, runs past the view's edge.
void MatchView::Relayout() {
    const int zoom = zoom_;
    const auto z = [zoom](int length) { return ZoomedLength(length, zoom); };
    const int h = height();
    // Both painters are made with the same zoom, so the first one's cell size serves both sides. A
    // resize can come before there is a painter; the cell is then worked out from the design size.
    const int cell = halves_[0].painter ? halves_[0].painter->CellSize() : ZoomedCell(kDesignCell, zoom);
    const int border = z(kLeftBorderWidth);
    const int well = cell * ColCount;
    const int panel = z(kSidePanelWidth);
    const int half = border + well + panel;
    const int strip = std::max(0, width() - 2 * half);
    for (size_t i = 0; i < halves_.size(); ++i) {
        Half& part = halves_[i];
        part.area->setGeometry(i == 0 ? 0 : half + strip, 0, half, h);
        part.border->setGeometry(0, 0, border, h);
        part.well->setGeometry(border, 0, well, h);
        part.panel.panel->setGeometry(border + well, 0, panel, h);
        const QSize preview = part.painter ? part.painter->PreviewArea() : QSize(cell, z(FieldPainter::PreviewHeight));
        PlaceSidePanel(part.panel, zoom, preview);
    }
    middle_->setGeometry(half, 0, strip, h);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Tops, heights and font sizes are for 100 % and are scaled in the loop below.
    const struct {
        ShadowLabel* label;
        int top, height, pixels;
    } bands[] = {
        {roundLabel_, RoundTop, RoundHeight, 15},
        {scoreLabel_, ScoreTop, ScoreHeight, 30},
        {noteLabel_, NoteTop, NoteHeight, 12},
        {hintLabel_, HintTop, NoteHeight, 11},
        {roundsLabel_, RoundsTop, RoundsHeight, 12},
    };
    for (const auto& band : bands) {
        font.setPixelSize(z(band.pixels));
        band.label->setFont(font);
        // A margin of 4 pixels at 100 % stays free on each side, so a strip of 100 leaves 92 for
        // the text; a strip narrower than both margins gives a width of 0, not a negative one.
        band.label->setGeometry(z(4), z(band.top), std::max(0, strip - 2 * z(4)), z(band.height));
        // The shadow falls to the left and down, by one pixel at 100 %.
        band.label->setShadowOffset(-z(1), z(1));
    }
}

}  // namespace pelm
