/*
 * Drives a match, live or replayed, by the wall clock and shows it in the view. A single-shot
 * timer wakes RunToNow, which runs the match for the time passed since ranToMs_, shows the new
 * state and sets the timer for the next event. Whatever acts on the match or changes its standing
 * first brings it up to the present the same way, so the change lands at the right match time.
 * While the match stands, for a pause, a hold or its end, the timer is off and the clock's time is
 * dropped.
 */
#include "ui/window/match_session.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

#include "game/host.h"
#include "ui/window/match_view.h"

namespace pelm {

// How a side of the match reaches the screen and the speakers: its paints and
// sounds; the timers and the steps stay in the match.
class MatchSession::SideOut : public Host {
public:
    // Holds play by reference: it is the session's own play_, which has to live as long as this
    // object.
    SideOut(Side side, MatchView& view, std::function<void(Effect)>& play) : side_(side), view_(view), play_(play) {}

    void PaintField() override { view_.PaintWell(side_); }
    void PaintPreview() override { view_.PaintPreview(side_); }
    void PlayEffect(Effect effect) override {
        if (play_) play_(effect);
    }
    void SetTimerEnabled(bool) override {}
    uint16_t TimerInterval() const override { return interval_; }
    // An interval of 0 is kept as 1000 ms; the value is only remembered for TimerInterval, no
    // timer is started here.
    void SetTimerInterval(uint16_t ms) override { interval_ = ms == 0 ? 1000 : ms; }
    void ScheduleStep(int) override {}
    void GameOver() override {}
    void SetCursorSlot(int) override {}
    std::optional<int64_t> ReadBestScore() override { return 0; }
    uint32_t TimeOfDayMs() override { return 0; }

private:
    Side side_;
    MatchView& view_;
    std::function<void(Effect)>& play_;
    uint16_t interval_ = 200;
};

namespace {

// The longest the timer waits at once: a far event is reached in steps.
constexpr uint64_t LongestWaitMs = 1000;

// The context here must equal the one in the QT_TRANSLATE_NOOP marks below, or the translation is
// not found.
QString Said(const char* text) { return QCoreApplication::translate("MatchView", text); }

}  // namespace

MatchSession::MatchSession(const MatchSetup& setup, MatchView& view, std::function<void(Effect)> play,
                           std::function<void()> changed)
    : MatchSession(setup, nullptr, view, std::move(play), std::move(changed)) {}

MatchSession::MatchSession(const MatchReplay& replay, MatchView& view, std::function<void(Effect)> play,
                           std::function<void()> changed)
    : MatchSession(replay.setup, &replay, view, std::move(play), std::move(changed)) {}

MatchSession::MatchSession(const MatchSetup& setup, const MatchReplay* replay, MatchView& view,
                           std::function<void(Effect)> play, std::function<void()> changed)
    : setup_(setup), view_(view), changed_(std::move(changed)), play_(std::move(play)) {
    for (const Side side : {Side::Left, Side::Right})
        outs_[static_cast<size_t>(side)] = std::make_unique<SideOut>(side, view_, play_);
    // The lambda looks match_ up at each call, so it can be used only once match_ is made below.
    view_.SetStates([this](Side side) -> const GameState& { return match_->SideGame(side).State(); });
    const std::array<Host*, SideCount> outs{outs_[0].get(), outs_[1].get()};
    if (replay != nullptr) {
        replayEnd_ = replay->endMs;
        match_ = std::make_unique<Match>(*replay, outs);
    } else {
        match_ = std::make_unique<Match>(setup_, outs);
    }
    // Qt's default coarse timer may be off by about 5 %, which is 50 ms on a full wait.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { RunToNow(); });
    wall_.start();
    for (const Side side : {Side::Left, Side::Right}) {
        view_.PaintWell(side);
        view_.PaintPreview(side);
    }
    ShowState();
    Schedule();
}

// The view outlives the session, and the function it was given captures this, so it is taken back
// here.
MatchSession::~MatchSession() {
    timer_.stop();
    view_.SetStates(nullptr);
}

bool MatchSession::Ended() const { return match_->Over() || (replayEnd_ && match_->Now() >= *replayEnd_); }

bool MatchSession::Standing() const { return playerPaused_ || holds_ != 0 || Ended(); }

// Brings the match up to the wall clock. With ranToMs_ at 5000 and the clock at 5120 the match
// runs for 120 ms. ranToMs_ moves on even while the match stands, so that time is never made up
// later.
void MatchSession::RunToNow() {
    const qint64 now = wall_.elapsed();
    if (!Standing() && now > ranToMs_) {
        uint64_t ms = static_cast<uint64_t>(now - ranToMs_);
        // Not standing means the replay's end is still ahead, so the unsigned subtraction cannot
        // wrap.
        if (replayEnd_) ms = std::min(ms, *replayEnd_ - match_->Now());  // a replay stops at its end
        match_->RunFor(ms);
    }
    ranToMs_ = now;
    ShowState();
    Schedule();
}

// Runs the match ms further on top of the wall clock's time. ranToMs_ is left alone, so later
// wakings add to this lead. Standing is asked again because RunToNow may have reached the end.
void MatchSession::Advance(uint64_t ms) {
    RunToNow();
    if (!Standing()) match_->RunFor(replayEnd_ ? std::min(ms, *replayEnd_ - match_->Now()) : ms);
    ShowState();
    Schedule();
}

void MatchSession::Schedule() {
    if (Standing()) {
        timer_.stop();
        return;
    }
    // An event 2500 ms away is reached by waits of 1000, 1000 and 500 ms; each waking runs the
    // match and comes back here.
    uint64_t wait = std::min(match_->NextDelayMs(), LongestWaitMs);
    if (replayEnd_) wait = std::min(wait, *replayEnd_ - match_->Now());
    timer_.start(static_cast<int>(wait));
}

void MatchSession::Act(Side side, const PlayerAction& action) {
    // The pause is no action of a side here: it goes through SetPlayerPaused, which also stops the
    // clock.
    if (Standing() || !Person(side) || action.action == Action::TogglePause) return;
    RunToNow();
    match_->Act(side, action);
    ShowState();
    Schedule();
}

void MatchSession::SetPlayerPaused(bool paused) {
    if (paused == playerPaused_) return;
    RunToNow();  // the match time up to this moment, then it stands
    playerPaused_ = paused;
    ApplyStanding();
}

// Each reason has its own bit, so the match goes on only when the last hold is gone and the player
// has not paused it. Setting a hold twice changes nothing, and one release undoes it.
void MatchSession::SetHeld(Hold why, bool held) {
    const auto bit = static_cast<uint8_t>(why);
    const uint8_t holds = held ? (holds_ | bit) : (holds_ & ~bit);
    if (holds == holds_) return;
    // Must come before holds_ changes: RunToNow asks Standing, and with the new hold already set
    // the time played up to now would be lost.
    RunToNow();
    holds_ = holds;
    ApplyStanding();
}

void MatchSession::ApplyStanding() {
    match_->SetPaused(playerPaused_ || holds_ != 0);
    // The time it stood does not count.
    ranToMs_ = wall_.elapsed();
    ShowState();
    Schedule();
}

void MatchSession::ShowState() {
    const Match& match = *match_;
    for (const Side side : {Side::Left, Side::Right}) {
        const auto i = static_cast<size_t>(side);
        const GameState& state = match.SideGame(side).State();
        view_.ShowCounters(side, match.PendingJunk(side), state.Level, state.Bombs, state.Score);
        // A round won: the side whose wins grew.
        if (match.Wins(side) > shownWins_[i]) lastRoundWinner_ = side;
        // The wins seen last are kept per side, so a growth is noticed once and lastRoundWinner_
        // still names the winner in later calls while the round stays over.
        shownWins_[i] = match.Wins(side);
    }
    QString note;
    QString hint;
    std::optional<Side> winner;
    // The order matters: Ended is also true for a match that is over, so the replay's end is told
    // apart only after Over, and a finished round is named even while paused.
    if (match.Over()) {
        winner = match.Winner();
        note = Said(QT_TRANSLATE_NOOP("MatchView", "Конец матча"));
        hint = Said(QT_TRANSLATE_NOOP("MatchView", "Клавиша: выход"));
    } else if (Ended()) {
        note = Said(QT_TRANSLATE_NOOP("MatchView", "Конец повтора"));
        hint = Said(QT_TRANSLATE_NOOP("MatchView", "Клавиша: выход"));
    } else if (match.RoundOver()) {
        winner = lastRoundWinner_;
        note = Said(QT_TRANSLATE_NOOP("MatchView", "Раунд окончен"));
    } else if (playerPaused_ || holds_ != 0) {
        note = Said(QT_TRANSLATE_NOOP("MatchView", "Пауза"));
        hint = Said(QT_TRANSLATE_NOOP("MatchView", "Esc: выход"));
    }
    // With a winner one side gets the victory and the other the defeat. A note without a winner
    // puts the pause plate on both, and a running match clears both with an empty text.
    for (const Side side : {Side::Left, Side::Right}) {
        QString plate;
        if (winner)
            plate = *winner == side ? Said(QT_TRANSLATE_NOOP("MatchView", "Победа"))
                                    : Said(QT_TRANSLATE_NOOP("MatchView", "Поражение"));
        else if (!note.isEmpty())
            plate = Said(QT_TRANSLATE_NOOP("MatchView", "Пауза"));
        view_.SetPlate(side, plate);
    }
    view_.ShowRound(match.Round(), match.Wins(Side::Left), match.Wins(Side::Right), note, hint);
    view_.ShowPlayedRounds(match.PlayedRounds());
    if (changed_) changed_();
}

}  // namespace pelm
