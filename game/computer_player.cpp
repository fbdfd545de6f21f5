#include "game/computer_player.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

#include "game/placement_planner.h"

namespace pelm {

namespace {

// How each strength plays: its hands, its eyes and its care.
struct Temper {
    int32_t gapMs;             // the least game time between two actions
    int32_t reactMs;           // from a new column's coming in to its first action, at least ...
    int32_t reactSpreadMs;     // ... and up to this much more
    uint32_t mistakePerMille;  // choices that go to a worse place
    int32_t mistakeAmong;      // the worse place is one of the best this many
    bool looksAhead;           // weighs the previewed column too
    int32_t bombsPerColumn;    // bombs it may throw while one column falls
};

Temper TemperOf(Strength strength) {
    switch (strength) {
        case Strength::Novice: return {250, 350, 300, 300, 6, false, 0};
        case Strength::Amateur: return {120, 150, 150, 100, 3, false, 1};
        case Strength::Master: return {50, 0, 0, 0, 1, true, 2};
    }
    return {250, 350, 300, 300, 6, false, 0};
}

bool SideFree(const PlayerView& view, int32_t column) {
    if (column < 0 || column >= ColCount) return false;
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t y = view.pieceY + k;
        if (y >= 0 && y < RowCount && view.well[column][y] != EmptyCell) return false;
    }
    return true;
}

bool CanFall(const PlayerView& view) {
    const int32_t below = view.pieceY + 3;
    return view.pieceY < RowCount - 3 && (below < 0 || view.well[view.pieceX][below] == EmptyCell);
}

// One or two turns (the top ball to the bottom) make `from` into `to`.
bool TurnsInto(const Column& from, const Column& to) {
    const Column once{from[1], from[2], from[0]};
    const Column twice{from[2], from[0], from[1]};
    return once == to || twice == to;
}

// Where the column is to go: its column and its colours as they should land.
struct Target {
    int32_t x = 0;
    Column colours{};
};

}  // namespace

PlayerView ViewOf(const GameState& state, bool resolving, int32_t intervalMs) {
    PlayerView view;
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y) view.well[x][y] = static_cast<int8_t>(state.Board[x][y]);
    view.piece = state.Piece;
    view.nextPiece = state.NextPiece;
    view.pieceX = state.PieceX;
    view.pieceY = state.PieceY;
    view.tickPhase = state.TickPhase;
    view.magic = state.MagicPending && state.Piece[0] != EmptyCell;
    view.running = state.TickRuns() && !resolving;
    view.bombs = state.Bombs;
    view.level = state.Level;
    view.score = state.Score;
    view.intervalMs = std::max(1, intervalMs);
    return view;
}

int32_t MinActionGapMs(Strength strength) { return TemperOf(strength).gapMs; }

struct ComputerPlayer::Impl {
    Impl(Strength s, uint32_t seed) : strength(s), temper(TemperOf(s)), random(seed) {}

    void NewColumn();
    std::optional<PlayerAction> NextAction(const PlayerView& view);
    // Chooses where the column goes, or a bomb to throw first.
    std::optional<PlayerAction> Decide(const PlayerView& view);
    std::optional<PlayerAction> Steer(const PlayerView& view, bool mayThinkAgain);

    Strength strength;
    Temper temper;
    std::mt19937 random;
    Thinking thinking;

    int64_t now = 0;  // game time seen so far
    int64_t lastActionAt = std::numeric_limits<int32_t>::min();
    bool columnSeen = false;  // a column was falling at the last clock event
    int32_t lastPieceY = 0;
    int64_t columnSeenAt = 0;
    int32_t reactMs = 0;
    std::optional<Target> target;
    int32_t bombsThisColumn = 0;
};

void ComputerPlayer::Impl::NewColumn() {
    columnSeen = true;
    columnSeenAt = now;
    reactMs = temper.reactMs;
    if (temper.reactSpreadMs > 0) reactMs += static_cast<int32_t>(random() % (temper.reactSpreadMs + 1u));
    target.reset();
    bombsThisColumn = 0;
}

std::optional<PlayerAction> ComputerPlayer::Impl::Decide(const PlayerView& view) {
    // The clock only measures the thinking for Thought(); no choice depends on it.
    const auto started = std::chrono::steady_clock::now();
    std::optional<PlayerAction> bomb;
    if (bombsThisColumn < temper.bombsPerColumn) {
        if (const auto cell = ChooseBomb(view)) {
            ++bombsThisColumn;
            bomb = PlayerAction{Action::Bomb, cell->x, cell->y};
            target.reset();  // the well changes: think again once it has
        }
    }
    if (!bomb) {
        const int32_t ticksBetween = std::max(1, (temper.gapMs + view.intervalMs - 1) / view.intervalMs);
        const RankedPlaces ranked = RankPlaces(view, ticksBetween, temper.looksAhead);
        int32_t chosen = 0;
        if (temper.mistakePerMille > 0 && random() % 1000u < temper.mistakePerMille) {
            int32_t among = 0;
            while (among < std::min(temper.mistakeAmong, ranked.count) && !ranked.places[among].overflow) ++among;
            if (among > 1) chosen = static_cast<int32_t>(random() % static_cast<uint32_t>(among));
        }
        if (ranked.count == 0)
            target = Target{view.pieceX, view.piece};  // nowhere else in time: down where it is
        else
            target = Target{ranked.places[chosen].x, ranked.places[chosen].colours};
    }
    const auto spent = std::chrono::steady_clock::now() - started;
    ++thinking.decisions;
    thinking.nanoseconds += static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
    return bomb;
}

std::optional<PlayerAction> ComputerPlayer::Impl::Steer(const PlayerView& view, bool mayThinkAgain) {
    if (view.pieceX != target->x) {
        const int32_t column = view.pieceX + (target->x > view.pieceX ? 1 : -1);
        if (SideFree(view, column)) return PlayerAction{column < view.pieceX ? Action::MoveLeft : Action::MoveRight};
        // Blocked: the way is shut sooner than it reckoned. It thinks again from here.
        if (mayThinkAgain) {
            if (auto bomb = Decide(view)) return bomb;
            return Steer(view, false);
        }
    }
    if (view.piece != target->colours && TurnsInto(view.piece, target->colours)) return PlayerAction{Action::Rotate};
    if (CanFall(view)) return PlayerAction{Action::StepDown};
    return std::nullopt;
}

std::optional<PlayerAction> ComputerPlayer::Impl::NextAction(const PlayerView& view) {
    if (!target) {
        if (auto bomb = Decide(view)) return bomb;
    }
    return Steer(view, true);
}

ComputerPlayer::ComputerPlayer(Strength strength, uint32_t seed) : impl_(std::make_unique<Impl>(strength, seed)) {}
ComputerPlayer::~ComputerPlayer() = default;
ComputerPlayer::ComputerPlayer(ComputerPlayer&&) noexcept = default;
ComputerPlayer& ComputerPlayer::operator=(ComputerPlayer&&) noexcept = default;

Strength ComputerPlayer::Level() const { return impl_->strength; }
const ComputerPlayer::Thinking& ComputerPlayer::Thought() const { return impl_->thinking; }

std::optional<PlayerAction> ComputerPlayer::OnClock(const PlayerView& view, int32_t elapsedMs) {
    Impl& m = *impl_;
    m.now += std::max(0, elapsedMs);
    if (view.piece[0] == EmptyCell) {
        m.columnSeen = false;
        return std::nullopt;
    }
    // A column that spawns inside the landing's own tick (nothing to clear)
    // is never seen missing: it is new when it stands higher than the last.
    if (!m.columnSeen || view.pieceY < m.lastPieceY) m.NewColumn();
    m.lastPieceY = view.pieceY;
    if (!view.running) return std::nullopt;
    if (m.now < m.columnSeenAt + m.reactMs) return std::nullopt;
    if (m.now - m.lastActionAt < m.temper.gapMs) return std::nullopt;
    auto action = m.NextAction(view);
    if (action) m.lastActionAt = m.now;
    return action;
}

}  // namespace pelm
