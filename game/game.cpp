#include "game/game.h"

#include <deque>
#include <utility>

#include "game/colour_draws.h"
#include "game/lifecycle.h"
#include "game/resolution.h"
#include "game/well.h"

namespace pelm {

struct Game::Impl {
    Impl(Game& g, Host& h) : game(g), host(h), resolution(state, host, draws) {}

    void Land();
    void RunPendingCommands();
    void Steer(Action action);
    void TogglePause();
    void BombAt(int32_t x, int32_t y);
    // Tells the host whether the tick runs now.
    void TellTick() { host.SetTimerEnabled(state.TickRuns()); }
    void BeginRecording();
    void Record(ReplayEvent event) {
        if (state.Over) return;  // the recording ends with the game
        event.at = clock;
        recording.events.push_back(event);
    }
    // A load is kept even over an ended game: its state says what comes next.
    void RecordLoad(const ReplayState& loaded) {
        recording.loads.push_back(loaded);
        recording.events.push_back({.at = clock, .kind = ReplayEvent::Kind::Load});
    }
    void RecordRunFlags() { Record({.kind = ReplayEvent::Kind::RunFlags, .flags = RunFlagsOf(state)}); }

    Game& game;
    GameState state;
    Host& host;
    ColourDraws draws;
    Resolution resolution;
    std::deque<std::function<void()>> pending;  // WhenIdle commands waiting for a resolution to end
    Replay recording;
    uint32_t clock = 0;    // the rules' clock events since the recording began
    uint32_t columns = 0;  // columns landed since then
};

Game::Game(Host& host) : impl_(std::make_unique<Impl>(*this, host)) {}
Game::~Game() = default;

const GameState& Game::State() const { return impl_->state; }
GameState& Game::EditState() { return impl_->state; }

void Game::InitialiseAtStartup() { pelm::InitialiseAtStartup(impl_->state, impl_->host, impl_->draws); }
void Game::ResetGame(int32_t startLevel) {
    pelm::ResetGame(impl_->state, impl_->host, startLevel);
    impl_->resolution.ResetJunkOrder();
}
void Game::LinkVersus(VersusLink* link) { impl_->resolution.LinkVersus(link); }
void Game::SpawnColumn() {
    pelm::SpawnColumn(impl_->state, impl_->host, impl_->draws);
    impl_->BeginRecording();
}

void Game::Impl::BeginRecording() {
    recording = Replay{};
    recording.well = CaptureWell(state);
    recording.start = CaptureState(state, host.TimerInterval());
    recording.events.reserve(1024);
    recording.seeds.reserve(256);
    clock = 0;
    columns = 0;
    draws.LogSeedsTo(&recording.seeds);
}

Replay Game::Recording() const {
    Replay replay = impl_->recording;
    const GameState& s = impl_->state;
    replay.end = {.clock = impl_->clock,
                  .score = s.Score,
                  .level = s.Level,
                  .columns = impl_->columns,
                  .over = s.Over,
                  .well = CaptureWell(s)};
    return replay;
}

uint32_t Game::Clock() const { return impl_->clock; }
uint32_t Game::Columns() const { return impl_->columns; }

void Game::ContinueRecording(Replay prior) {
    Impl& m = *impl_;
    m.clock = prior.end.clock;
    m.columns = prior.end.columns;
    prior.end = {};
    m.recording = std::move(prior);
    m.draws.LogSeedsTo(&m.recording.seeds);
    m.RecordLoad(CaptureState(m.state, m.host.TimerInterval()));
}

void Game::StartFrom(const ReplayWell& well, const ReplayState& start) {
    RestoreWell(well, impl_->state);
    ApplyLoad(start);
    impl_->BeginRecording();
}

void Game::ApplyRunFlags(uint8_t flags) {
    SetRunFlags(flags, impl_->state);
    impl_->RecordRunFlags();
    impl_->TellTick();
}

void Game::ApplyLoad(const ReplayState& loaded) {
    RestoreState(loaded, impl_->state);
    impl_->host.SetTimerInterval(loaded.interval);
    impl_->RecordLoad(loaded);
    impl_->TellTick();
    impl_->host.PaintField();
    impl_->host.PaintPreview();
}

void Game::NewGame(int32_t startLevel) {
    ResetGame(startLevel);
    SpawnColumn();
    GameState& s = impl_->state;
    s.Paused = false;
    s.Halted = false;
    // The records shown over the old game are gone with it; still minimised,
    // it runs from the restore on.
    s.SuspendedFor = static_cast<uint8_t>(s.SuspendedFor & ~static_cast<uint8_t>(Suspension::RecordsShown));
    impl_->TellTick();
    impl_->BeginRecording();
}

void Game::LoadSavedGame(const std::function<void(GameState&)>& read) {
    impl_->state.StartLevel = 1;  // the file does not say
    read(impl_->state);
    // One saved with an empty falling column had ended: it is over again and
    // the tick stops, so that column never lands twice.
    GameState& s = impl_->state;
    s.Over = s.Piece[0] == EmptyCell;
    if (s.Over) s.Halted = true;
    impl_->TellTick();
    impl_->BeginRecording();
}

bool Game::Resolving() const { return impl_->resolution.InProgress(); }

void Game::Tick() {
    // A tick during a resolution would land a second column inside it; a
    // tick after the game is over would end it twice. Neither runs.
    if (Resolving() || impl_->state.Over) return;
    ++impl_->clock;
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
    ++columns;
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

void Game::Act(const PlayerAction& action) {
    const bool inWell = action.action == Action::Bomb && InWell(action.col, action.row);
    impl_->Record({.kind = ReplayEvent::Kind::Act,
                   .action = action.action,
                   .col = static_cast<int8_t>(inWell ? action.col : -1),
                   .row = static_cast<int8_t>(inWell ? action.row : -1)});
    switch (action.action) {
        case Action::TogglePause: impl_->TogglePause(); break;
        case Action::Bomb: impl_->BombAt(action.col, action.row); break;
        case Action::MoveLeft:
        case Action::MoveRight:
        case Action::Rotate:
        case Action::StepDown: impl_->Steer(action.action); break;
    }
}

void Game::Impl::Steer(Action action) {
    GameState& s = state;
    if (s.Piece[0] == EmptyCell || !s.TickRuns()) return;
    switch (action) {
        case Action::MoveLeft:
            if (s.PieceX > 0 && SideCellsFree(s, s.PieceX - 1)) {
                --s.PieceX;
                host.PaintField();
            }
            break;
        case Action::Rotate:
            s.Piece = {s.Piece[1], s.Piece[2], s.Piece[0]};
            host.PaintField();
            break;
        case Action::MoveRight:
            if (s.PieceX < ColCount - 1 && SideCellsFree(s, s.PieceX + 1)) {
                ++s.PieceX;
                host.PaintField();
            }
            break;
        case Action::StepDown:
            // Only a column that can still fall is advanced, so StepDown never lands one.
            if (CanFall(s)) game.Tick();
            break;
        case Action::TogglePause:
        case Action::Bomb: break;
    }
}

void Game::Impl::TogglePause() {
    // Once the game is over only a new game starts the tick again.
    if (state.Over) return;
    // A game that would run is paused; one that is paused, or halted since
    // a game's end, goes on. A suspension holds the tick whatever the toggle says.
    if (state.Paused || state.Halted) {
        state.Paused = false;
        state.Halted = false;
    } else {
        state.Paused = true;
    }
    TellTick();
}

void Game::Suspend(Suspension why) {
    GameState& s = impl_->state;
    const auto bit = static_cast<uint8_t>(why);
    if (s.SuspendedFor & bit) return;
    s.SuspendedFor = static_cast<uint8_t>(s.SuspendedFor | bit);
    impl_->RecordRunFlags();
    impl_->TellTick();
}

void Game::Resume(Suspension why) {
    GameState& s = impl_->state;
    const auto bit = static_cast<uint8_t>(why);
    if (!(s.SuspendedFor & bit)) return;
    s.SuspendedFor = static_cast<uint8_t>(s.SuspendedFor & ~bit);
    impl_->RecordRunFlags();
    // Only the last reason's end lets it run, and only a game that is not
    // paused, halted or over.
    impl_->TellTick();
}

void Game::Impl::BombAt(int32_t x, int32_t y) {
    if (resolution.InProgress() || !state.TickRuns() || state.Bombs == 0) return;
    if (!InWell(x, y) || state.Board[x][y] == EmptyCell) return;
    resolution.Start({{.kind = Job::Kind::ClearBombedBall, .x = x, .y = y}, {Job::Kind::ResolveMatches}});
}

void Game::HoverAt(int32_t x, int32_t y) {
    // Outside the well (the pointer dragged out with a button held) the arrow shows.
    const bool overBall = InWell(x, y) && impl_->state.Board[x][y] != EmptyCell;
    impl_->host.SetCursorSlot(overBall ? 1 : 0);
}

void Game::Step() {
    if (impl_->resolution.StepDue()) ++impl_->clock;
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
