#include "game/game.h"

#include <deque>
#include <utility>

#include "game/colour_draws.h"
#include "game/lifecycle.h"
#include "game/resolution.h"
#include "game/well.h"

namespace pelm {

struct Game::Impl {
    explicit Impl(Host& h) : host(h), resolution(state, host, draws) {}

    void Land();
    void RunPendingCommands();

    GameState state;
    Host& host;
    ColourDraws draws;
    Resolution resolution;
    std::deque<std::function<void()>> pending;  // WhenIdle commands waiting for a resolution to end
};

Game::Game(Host& host) : impl_(std::make_unique<Impl>(host)) {}
Game::~Game() = default;

const GameState& Game::State() const { return impl_->state; }
GameState& Game::EditState() { return impl_->state; }

void Game::InitialiseAtStartup() { pelm::InitialiseAtStartup(impl_->state, impl_->host, impl_->draws); }
void Game::ResetGame() { pelm::ResetGame(impl_->state, impl_->host); }
void Game::SpawnColumn() { pelm::SpawnColumn(impl_->state, impl_->host, impl_->draws); }

void Game::NewGame() {
    ResetGame();
    SpawnColumn();
    GameState& s = impl_->state;
    s.PauseLampRed = false;
    // The records shown over the old game are gone with it.
    s.SuspendedFor = static_cast<uint8_t>(s.SuspendedFor & ~static_cast<uint8_t>(Suspension::RecordsShown));
    // Still minimised: it runs from the restore on.
    s.PausedBeforeMinimize = false;
    impl_->host.SetTimerEnabled(s.SuspendedFor == 0);
}

void Game::LoadSavedGame(const std::function<void(GameState&)>& read) {
    read(impl_->state);
    // One saved with an empty falling column had ended: it is over again and
    // the tick stops, so that column never lands twice.
    GameState& s = impl_->state;
    s.Over = s.Piece[0] == EmptyCell;
    if (s.Over) impl_->host.SetTimerEnabled(false);
}

bool Game::Resolving() const { return impl_->resolution.InProgress(); }

void Game::Tick() {
    // A tick during a resolution would land a second column inside it; a
    // tick after the game is over would end it twice. Neither runs.
    if (Resolving() || impl_->state.Over) return;
    GameState& s = impl_->state;
    ++s.TickPhase;
    const bool canFall = CanFall(s);
    if (canFall) {
        s.FallOffset = s.PieceY + s.TickPhase / 4.0;
        impl_->host.PaintField();
    }
    if (s.TickPhase != 4) return;
    s.TickPhase = 0;
    if (canFall) {
        ++s.PieceY;
        impl_->host.PaintField();
        return;
    }
    impl_->Land();
}

void Game::Impl::Land() {
    const int32_t landedRow = state.PieceY;
    std::vector<Job> jobs;
    if (!state.MagicPending) {
        host.PaintField();
        WriteColumn(state);
        state.Piece[0] = EmptyCell;
        jobs = {{Job::Kind::ResolveMatches}};
    } else {
        state.MagicPending = false;
        WriteColumn(state);
        state.Piece[0] = EmptyCell;
        const int32_t below = CellAt(state.Board, state.PieceX, state.PieceY + 3);
        jobs.push_back({Job::Kind::ResolveMatches});
        if (below != EmptyCell) jobs.push_back({.kind = Job::Kind::BlastColour, .colour = below});
        jobs.push_back({Job::Kind::ResolveMatches});
    }
    jobs.push_back({.kind = Job::Kind::EndLanding, .y = landedRow});
    resolution.Start(std::move(jobs));
}

void Game::KeyPressed(uint16_t key) {
    if (key == KeyPause) TogglePause();
    GameState& s = impl_->state;
    if (s.Piece[0] == EmptyCell || !impl_->host.TimerEnabled()) return;
    switch (key) {
        case KeyLeft:
            if (s.PieceX > 0 && SideCellsFree(s, s.PieceX - 1)) {
                --s.PieceX;
                impl_->host.PaintField();
            }
            break;
        case KeyUp:
            s.Piece = {s.Piece[1], s.Piece[2], s.Piece[0]};
            impl_->host.PaintField();
            break;
        case KeyRight:
            if (s.PieceX < ColCount - 1 && SideCellsFree(s, s.PieceX + 1)) {
                ++s.PieceX;
                impl_->host.PaintField();
            }
            break;
        case KeyDown:
            // Only a column that can still fall is advanced, so Down never lands one.
            if (CanFall(s)) Tick();
            break;
        default: break;
    }
}

void Game::TogglePause() {
    // Once the game is over only a new game starts the tick again.
    if (impl_->state.Over) return;
    const bool running = impl_->host.TimerEnabled();
    impl_->host.SetTimerEnabled(!running);
    impl_->state.PauseLampRed = running;
}

void Game::Suspend(Suspension why) {
    GameState& s = impl_->state;
    const auto bit = static_cast<uint8_t>(why);
    if (s.SuspendedFor & bit) return;
    // Only the first reason sees the game as the player left it.
    if (s.SuspendedFor == 0) s.PausedBeforeMinimize = !impl_->host.TimerEnabled();
    s.SuspendedFor = static_cast<uint8_t>(s.SuspendedFor | bit);
    impl_->host.SetTimerEnabled(false);
}

void Game::Resume(Suspension why) {
    GameState& s = impl_->state;
    const auto bit = static_cast<uint8_t>(why);
    if (!(s.SuspendedFor & bit)) return;
    s.SuspendedFor = static_cast<uint8_t>(s.SuspendedFor & ~bit);
    if (s.SuspendedFor != 0) return;
    // A game that ended while minimised stays stopped, like the pause toggle.
    if (s.Over) return;
    if (!s.PausedBeforeMinimize) impl_->host.SetTimerEnabled(true);
}

void Game::BombAt(int32_t x, int32_t y) {
    GameState& s = impl_->state;
    if (Resolving() || !impl_->host.TimerEnabled() || s.bombs == "0") return;
    if (!InWell(x, y) || s.Board[x][y] == EmptyCell) return;
    impl_->resolution.Start({{.kind = Job::Kind::ClearBombedBall, .x = x, .y = y}, {Job::Kind::ResolveMatches}});
}

void Game::HoverAt(int32_t x, int32_t y) {
    // Outside the well (the pointer dragged out with a button held) the arrow shows.
    const bool overBall = InWell(x, y) && impl_->state.Board[x][y] != EmptyCell;
    impl_->host.SetCursorSlot(overBall ? 1 : 0);
}

void Game::Step() {
    impl_->resolution.Step();
    impl_->RunPendingCommands();
}

void Game::WhenIdle(std::function<void()> command) {
    if (Resolving()) {
        impl_->pending.push_back(std::move(command));
        return;
    }
    command();
}

void Game::Impl::RunPendingCommands() {
    while (!resolution.InProgress() && !pending.empty()) {
        auto command = std::move(pending.front());
        pending.pop_front();
        command();
    }
}

}  // namespace pelm
