// What a match ("Игра вдвоём") shows in the wider window, between the title
// bar and the bottom bar: each side's well with its border and side panel
// (the junk waiting on the first counter's plate, then the level, the bombs
// and the score; the next column), as the single game shows its own, and
// between them a strip with the round and the rounds won ("Раунд 2", "1 : 0").
// It paints and lays out only; the match session tells it what to show.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "assets/looks.h"
#include "game/match.h"
#include "ui/render/field_painter.h"
#include "ui/window/side_panel.h"

namespace pelm {

class PaintBox;
class PictureBox;
class ShadowLabel;

class MatchView : public QWidget {
public:
    explicit MatchView(QWidget* parent);

    // The looks shown: the ball sheet and the backdrop drawn for the zoom, the
    // skin's pictures and inks, the ball key. Remakes both painters and lays
    // everything out again for the view's size.
    void ApplyLooks(const QImage& sheet, const QImage& backdrop, Skin skin, BallLook look, int zoomPercent);
    // What each well and preview shows (the side's game state), asked at every paint.
    void SetStates(std::function<const GameState&(Side)> stateOf);
    // A click on a side's well, at its cell (column, row; outside the well for
    // pixels beyond it).
    void SetOnWellPress(std::function<void(Side, int col, int row)> onPress);

    // The counters beside a side's well.
    void ShowCounters(Side side, int32_t junk, int64_t level, int64_t bombs, int64_t score);
    // The strip between the wells: the round in play, the rounds won, and two
    // lines below (what happens, what a key does then).
    void ShowRound(int32_t round, int32_t leftWins, int32_t rightWins, const QString& note, const QString& hint);
    // The scores of the rounds played, one line a round, left : right.
    void ShowPlayedRounds(const std::vector<MatchReplay::Round>& rounds);
    // The plate over a side's well ("Пауза", "Победа", ...); empty: none.
    void SetPlate(Side side, const QString& text);
    // Paints a side's well or preview now.
    void PaintWell(Side side);
    void PaintPreview(Side side);

    // The parts, for the window's tests.
    PaintBox* Well(Side side) const { return halves_[Index(side)].well; }
    const SidePanelParts& Panel(Side side) const { return halves_[Index(side)].panel; }
    const FieldPainter* Painter(Side side) const;
    ShadowLabel* RoundLabel() const { return roundLabel_; }
    ShadowLabel* ScoreLabel() const { return scoreLabel_; }
    ShadowLabel* NoteLabel() const { return noteLabel_; }
    ShadowLabel* PlayedRoundsLabel() const { return roundsLabel_; }
    ShadowLabel* HintLabel() const { return hintLabel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Half {
        QWidget* area = nullptr;  // the border, the well and the panel
        PictureBox* border = nullptr;
        PaintBox* well = nullptr;
        SidePanelParts panel;
        std::optional<FieldPainter> painter;
    };
    static size_t Index(Side side) { return static_cast<size_t>(side); }
    void Relayout();

    std::array<Half, SideCount> halves_;
    PictureBox* middle_ = nullptr;  // the strip between the two halves
    ShadowLabel* roundLabel_ = nullptr;
    ShadowLabel* scoreLabel_ = nullptr;
    ShadowLabel* noteLabel_ = nullptr;
    ShadowLabel* hintLabel_ = nullptr;
    ShadowLabel* roundsLabel_ = nullptr;  // the rounds played, their scores
    std::function<const GameState&(Side)> stateOf_;
    std::function<void(Side, int, int)> onPress_;
    int zoom_ = 100;
};

}  // namespace pelm
