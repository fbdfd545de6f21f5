#include "game/match.h"

#include <algorithm>
#include <limits>
#include <random>
#include <utility>

#include "game/silent_host.h"
#include "game/versus_link.h"
#include "game/well.h"

namespace pelm {
namespace {

constexpr uint32_t MsPerDay = 86'400'000;

// Mixes the match's seed with what it seeds (a side's colours, a side's
// player), so that each gets a stream of its own (the finaliser of SplitMix64).
uint32_t MixSeed(uint32_t seed, uint32_t salt) {
    uint64_t z = (uint64_t{seed} << 32 | salt) + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

constexpr uint32_t ColoursSalt = 1;   // + the side
constexpr uint32_t PlayerSalt = 101;  // + the side

// An action as the recording keeps it: a bomb's cell only, -1, -1 for one
// outside the well (the rules ignore it), as a game's own recording has it.
PlayerAction AsRecorded(const PlayerAction& a) {
    if (a.action != Action::Bomb) return {a.action};
    if (!InWell(a.col, a.row)) return {Action::Bomb, -1, -1};
    return a;
}

size_t Index(Side side) { return static_cast<size_t>(side); }
Side Other(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

// One side's host: what shows and sounds goes out to the window's side; the
// timer, the steps and the game's end stay here for the match to drive. The
// time of day that seeds each column's colours comes from a generator of the
// match's seed, so the colours are the same each time the match is played.
class SideHost : public Host {
public:
    SideHost(Host& out, uint32_t seed) : out_(out), colours_(seed) {}

    void PaintField() override { out_.PaintField(); }
    void PaintPreview() override { out_.PaintPreview(); }
    void PlayEffect(Effect effect) override { out_.PlayEffect(effect); }
    void SetTimerEnabled(bool enabled) override { enabled_ = enabled; }
    uint16_t TimerInterval() const override { return interval_; }
    void SetTimerInterval(uint16_t ms) override { interval_ = ms == 0 ? 1000 : ms; }
    void ScheduleStep(int delayMs) override { askedStep_ = std::max(delayMs, 1); }
    void GameOver() override {}
    void SetCursorSlot(int slot) override { out_.SetCursorSlot(slot); }
    std::optional<int64_t> ReadBestScore() override { return std::nullopt; }
    uint32_t TimeOfDayMs() override { return static_cast<uint32_t>(colours_() % MsPerDay); }

    bool TimerEnabled() const { return enabled_; }
    // The step asked for since the last call, taken.
    std::optional<int> TakeAskedStep() { return std::exchange(askedStep_, std::nullopt); }

private:
    Host& out_;
    std::mt19937 colours_;
    bool enabled_ = false;
    uint16_t interval_ = 200;
    std::optional<int> askedStep_;
};

}  // namespace

struct Match::Impl {
    // One side: its game, its host and its link to the other side.
    struct SidePlay : VersusLink {
        SidePlay(Impl& m, Side s, Host& out)
            : match(m), side(s), host(out, MixSeed(m.setup.seed, ColoursSalt + static_cast<uint32_t>(s))), game(host) {}

        void Sent(int32_t junk) override { match.pending[Index(Other(side))] += junk; }
        int32_t TakeJunk(int32_t most) override {
            int32_t& waiting = match.pending[Index(side)];
            const int32_t taken = std::clamp(waiting, 0, most);
            waiting -= taken;
            return taken;
        }

        Impl& match;
        Side side;
        SideHost host;
        Game game;
        std::optional<ComputerPlayer> player;  // a computer side's, in a match played live
        std::optional<uint64_t> dueMs;         // the next clock event; none once its game is over
        uint64_t lastMs = 0;                   // the last clock event (or the round's start)
    };

    Impl(MatchSetup s, std::array<Host*, SideCount> out, std::optional<MatchReplay> replay)
        : setup(std::move(s)), played(std::move(replay)) {
        for (Side side : {Side::Left, Side::Right}) {
            auto& p = sides[Index(side)];
            p = std::make_unique<SidePlay>(*this, side, *out[Index(side)]);
            p->game.LinkVersus(p.get());
            p->game.InitialiseAtStartup();
            const SideSetup& who = setup.sides[Index(side)];
            if (who.computer && !played)
                p->player.emplace(who.strength, MixSeed(setup.seed, PlayerSalt + static_cast<uint32_t>(side)));
        }
        StartRound();
    }

    void StartRound();
    void EndRound(Side winner);
    void RunClockEvent(Side side);
    void Apply(Side side, const PlayerAction& action);
    void AfterCall(Side side, bool clockEvent);
    std::optional<std::pair<uint64_t, int>> NextDue() const;  // the time and what: 0, 1 a side, 2 the next round
    void FeedRecordedBefore(uint64_t ms, bool including);

    MatchSetup setup;
    std::optional<MatchReplay> played;  // the replay played again; none in a live match
    size_t nextFed = 0;                 // its next event to feed
    std::array<std::unique_ptr<SidePlay>, SideCount> sides;
    std::array<int32_t, SideCount> pending{};
    std::array<int32_t, SideCount> wins{};
    std::vector<MatchEvent> events;
    std::vector<MatchReplay::Round> rounds;
    uint64_t now = 0;
    int32_t round = 0;
    bool roundOver = false;
    uint64_t nextRoundMs = 0;
    bool over = false;
    bool paused = false;
};

void Match::Impl::StartRound() {
    ++round;
    roundOver = false;
    pending = {};
    for (auto& p : sides) {
        p->game.NewGame(setup.startLevel);
        p->host.TakeAskedStep();
        p->lastMs = now;
        p->dueMs = now + p->host.TimerInterval();
    }
}

void Match::Impl::EndRound(Side winner) {
    roundOver = true;
    // The winner's chain in progress runs to its end at once, so its well
    // stands settled between the rounds and its score is the round's.
    for (auto& p : sides) {
        for (int32_t step = 0; step < 100'000 && p->game.Resolving(); ++step) p->game.Step();
        p->host.TakeAskedStep();
        p->dueMs.reset();
    }
    pending = {};
    rounds.push_back({.scores = {sides[0]->game.State().Score, sides[1]->game.State().Score}, .winner = winner});
    if (++wins[Index(winner)] >= RoundsToWin)
        over = true;
    else
        nextRoundMs = now + NextRoundDelayMs;
}

// After any call into a side's game: when its next clock event is due, and
// whether its game, and so the round, has ended.
void Match::Impl::AfterCall(Side side, bool clockEvent) {
    SidePlay& p = *sides[Index(side)];
    const GameState& s = p.game.State();
    if (s.Over) {
        EndRound(Other(side));
        return;
    }
    if (const std::optional<int> step = p.host.TakeAskedStep()) {
        p.dueMs = now + static_cast<uint64_t>(*step);
    } else if (clockEvent) {
        // A step that ended the resolution, or a tick: the timer's next wait starts now.
        if (p.host.TimerEnabled() && !p.game.Resolving())
            p.dueMs = now + p.host.TimerInterval();
        else if (!p.game.Resolving())
            p.dueMs.reset();
    }
}

void Match::Impl::RunClockEvent(Side side) {
    SidePlay& p = *sides[Index(side)];
    const auto elapsed = static_cast<int32_t>(std::min<uint64_t>(now - p.lastMs, std::numeric_limits<int32_t>::max()));
    p.lastMs = now;
    if (p.game.Resolving())
        p.game.Step();
    else
        p.game.Tick();
    AfterCall(side, true);
    if (roundOver) return;
    if (played) {
        // A computer side's recorded action came right after its clock event.
        if (setup.sides[Index(side)].computer && nextFed < played->events.size()) {
            const MatchEvent& e = played->events[nextFed];
            if (e.atMs == now && e.side == side) {
                ++nextFed;
                Apply(side, e.action);
            }
        }
        return;
    }
    if (p.player) {
        const PlayerView view = ViewOf(p.game.State(), p.game.Resolving(), p.host.TimerInterval());
        if (const std::optional<PlayerAction> action = p.player->OnClock(view, elapsed)) {
            events.push_back({.atMs = now, .side = side, .action = AsRecorded(*action)});
            Apply(side, *action);
        }
    }
}

void Match::Impl::Apply(Side side, const PlayerAction& action) {
    if (action.action == Action::TogglePause) return;
    sides[Index(side)]->game.Act(action);
    AfterCall(side, false);
}

std::optional<std::pair<uint64_t, int>> Match::Impl::NextDue() const {
    if (over) return std::nullopt;
    if (roundOver) return std::pair<uint64_t, int>{nextRoundMs, 2};
    std::optional<std::pair<uint64_t, int>> next;
    for (int i = 0; i < SideCount; ++i) {
        const auto& due = sides[static_cast<size_t>(i)]->dueMs;
        if (due && (!next || *due < next->first)) next = std::pair<uint64_t, int>{*due, i};
    }
    return next;
}

// A replay's events before `ms` (and at it, when `including`): a person's
// action counts after every clock event due by its time.
void Match::Impl::FeedRecordedBefore(uint64_t ms, bool including) {
    if (!played) return;
    while (!over && nextFed < played->events.size()) {
        const MatchEvent& e = played->events[nextFed];
        if (e.atMs > ms || (e.atMs == ms && !including)) break;
        ++nextFed;
        now = e.atMs;
        if (!roundOver) Apply(e.side, e.action);
    }
}

Match::Match(MatchSetup setup, std::array<Host*, SideCount> out)
    : impl_(std::make_unique<Impl>(std::move(setup), out, std::nullopt)) {}

Match::Match(const MatchReplay& replay, std::array<Host*, SideCount> out)
    : impl_(std::make_unique<Impl>(replay.setup, out, replay)) {}

Match::~Match() = default;

void Match::RunFor(uint64_t ms) {
    Impl& m = *impl_;
    if (m.paused || m.over) return;
    const uint64_t target = m.now + ms;
    while (!m.over) {
        const auto next = m.NextDue();
        if (!next || next->first > target) break;
        m.FeedRecordedBefore(next->first, false);
        if (m.over) break;
        if (m.NextDue() != next) continue;  // a fed action changed what comes next
        m.now = next->first;
        if (next->second == 2)
            m.StartRound();
        else
            m.RunClockEvent(static_cast<Side>(next->second));
    }
    if (m.over) return;
    m.FeedRecordedBefore(target, true);
    if (!m.over) m.now = target;
}

uint64_t Match::NextDelayMs() const {
    const auto next = impl_->NextDue();
    return next ? next->first - impl_->now : 0;
}

uint64_t Match::Now() const { return impl_->now; }

void Match::Act(Side side, const PlayerAction& action) {
    Impl& m = *impl_;
    if (m.played || m.over || m.roundOver || m.paused) return;
    if (action.action == Action::TogglePause || m.setup.sides[Index(side)].computer) return;
    m.events.push_back({.atMs = m.now, .side = side, .action = AsRecorded(action)});
    m.Apply(side, action);
}

void Match::SetPaused(bool paused) { impl_->paused = paused; }
bool Match::Paused() const { return impl_->paused; }

const Game& Match::SideGame(Side side) const { return impl_->sides[Index(side)]->game; }
int32_t Match::PendingJunk(Side side) const { return impl_->pending[Index(side)]; }
int32_t Match::Wins(Side side) const { return impl_->wins[Index(side)]; }
int32_t Match::Round() const { return impl_->round; }
bool Match::RoundOver() const { return impl_->roundOver; }
bool Match::Over() const { return impl_->over; }

std::optional<Side> Match::Winner() const {
    for (Side side : {Side::Left, Side::Right})
        if (impl_->wins[Index(side)] >= RoundsToWin) return side;
    return std::nullopt;
}

const std::vector<MatchReplay::Round>& Match::PlayedRounds() const { return impl_->rounds; }

bool Match::FedEveryEvent() const { return !impl_->played || impl_->nextFed == impl_->played->events.size(); }

MatchReplay Match::Recording() const {
    const Impl& m = *impl_;
    if (m.played) return *m.played;
    return {.setup = m.setup, .events = m.events, .rounds = m.rounds, .endMs = m.now};
}

bool MatchReplayRunsTrue(const MatchReplay& replay) {
    SilentHost left;
    SilentHost right;
    Match match(replay, {&left, &right});
    match.RunFor(replay.endMs);
    return match.Now() == replay.endMs && match.FedEveryEvent() && match.PlayedRounds() == replay.rounds;
}

}  // namespace pelm
