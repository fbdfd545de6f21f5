// A resolution as a resumable sequence of jobs. The vanish animation needs
// ClearDelay ms between its frames; instead of waiting inside a nested event
// loop, the sequence paints a frame, asks the host for a Step() ClearDelay ms
// later and returns. Every Step() carries on exactly where it left off.
//
//   landing:        ResolveMatches, EndLanding
//   magic landing:  ResolveMatches, BlastColour (when it landed on a ball),
//                   ResolveMatches, EndLanding
//   bomb:           ClearBombedBall, ResolveMatches
//
// In a match (a VersusLink set) the passes past the first send junk, a clear
// turns the junk beside it into balls, and EndLanding drops the junk waiting
// before the next column (game/versus_rules.h).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "game/colour_draws.h"
#include "game/host.h"
#include "game/state.h"
#include "game/versus_link.h"

namespace pelm {

struct Job {
    enum class Kind {
        ClearBombedBall,  // ClearThree sounds, one bomb spent, the ball vanishes, the well settles
        ResolveMatches,   // passes 1 .. RowCount until one finds nothing
        BlastColour,      // the magic column's blast of `colour`
        EndLanding,       // game over when the column landed at row < 0, else the junk waiting
                          // drops (game over when it overflows) and the next column comes
    };
    Kind kind;
    int32_t x = 0;               // ClearBombedBall: the cell
    int32_t y = 0;               // ClearBombedBall: the cell; EndLanding: PieceY at the landing
    int32_t colour = EmptyCell;  // BlastColour
};

class Resolution {
public:
    Resolution(GameState& state, Host& host, ColourDraws& draws);

    // Runs the jobs at once up to the first animation frame that must stay
    // on screen, or to the end.
    void Start(std::vector<Job> jobs);
    // The pause after a frame is over: go on to the next pause or the end.
    void Step();
    // Jobs remain (between two steps, or while they run).
    bool InProgress() const { return !jobs_.empty(); }
    // A Step() now goes on with the resolution (one was asked for).
    bool StepDue() const { return stepDue_ && !jobs_.empty(); }

    // The other side of a match; nullptr: the single game.
    void LinkVersus(VersusLink* link) { link_ = link; }
    // A new game's junk starts at the first column of JunkColumnOrder.
    void ResetJunkOrder() { junkCursor_ = 0; }

private:
    enum class Progress { Paused, Done };

    void RunJobs();
    void PauseForFrame();
    Progress Begin(const Job& job);
    Progress Resume(const Job& job);

    // The steps of a matching pass: find and mark the runs, show the vanish
    // frames one by one, then remove the marked balls, let the rest settle and
    // award the points.
    Progress StartPass();
    Progress ShowFrame(int32_t frame);
    void EndAnimation();
    void FinishPass();
    void EndLanding(int32_t landedRow);

    GameState& state_;
    Host& host_;
    ColourDraws& draws_;
    std::deque<Job> jobs_;
    bool stepDue_ = false;  // a Step() was asked for and has not come yet
    int32_t pass_ = 0;
    int32_t passPoints_ = 0;
    int32_t frame_ = 0;
    VersusLink* link_ = nullptr;
    int32_t junkCursor_ = 0;  // where the next junk ball goes in JunkColumnOrder
};

}  // namespace pelm
