#include "game/resolution.h"

#include "game/levels_bombs.h"
#include "game/junk.h"
#include "game/lifecycle.h"
#include "game/matching.h"
#include "game/settle.h"
#include "game/versus_rules.h"
#include "game/well.h"

namespace pelm {

namespace {
constexpr int32_t FrameCount = 5;
}

Resolution::Resolution(GameState& state, Host& host, ColourDraws& draws) : state_(state), host_(host), draws_(draws) {}

void Resolution::Start(std::vector<Job> jobs) {
    jobs_.assign(jobs.begin(), jobs.end());
    RunJobs();
}

void Resolution::Step() {
    if (!stepDue_ || jobs_.empty()) return;
    stepDue_ = false;
    if (Resume(jobs_.front()) == Progress::Paused) {
        PauseForFrame();
        return;
    }
    jobs_.pop_front();
    RunJobs();
}

void Resolution::RunJobs() {
    while (!jobs_.empty()) {
        if (Begin(jobs_.front()) == Progress::Paused) {
            PauseForFrame();
            return;
        }
        jobs_.pop_front();
    }
}

void Resolution::PauseForFrame() {
    stepDue_ = true;
    host_.ScheduleStep(ClearDelay);
}

Resolution::Progress Resolution::Begin(const Job& job) {
    switch (job.kind) {
        case Job::Kind::ClearBombedBall:
            host_.PlayEffect(Effect::ClearThree);
            SpendBomb(state_);
            // Marks left over from a resolution cut off after its last pass
            // would make other balls play the vanish too; only this one goes.
            ClearMarks(state_);
            state_.Marks[job.x][job.y] = -1;
            return ShowFrame(1);
        case Job::Kind::ResolveMatches:
            state_.ClearKind = 3;
            pass_ = 1;
            return StartPass();
        case Job::Kind::BlastColour: BlastColour(state_, host_, job.colour); return Progress::Done;
        case Job::Kind::EndLanding: EndLanding(job.y); return Progress::Done;
    }
    return Progress::Done;
}

Resolution::Progress Resolution::Resume(const Job& job) {
    if (frame_ < FrameCount) return ShowFrame(frame_ + 1);
    EndAnimation();
    switch (job.kind) {
        case Job::Kind::ClearBombedBall:
            if (link_ != nullptr) TurnJunkBesideMarks(state_, draws_);
            state_.Board[job.x][job.y] = EmptyCell;
            SettleWell(state_, host_);
            return Progress::Done;
        case Job::Kind::ResolveMatches:
            FinishPass();
            if (++pass_ > RowCount) return Progress::Done;  // runs left now wait for the next resolution
            return StartPass();
        case Job::Kind::BlastColour:
        case Job::Kind::EndLanding: break;  // never paused
    }
    return Progress::Done;
}

Resolution::Progress Resolution::StartPass() {
    passPoints_ = MarkRuns(state_);
    if (passPoints_ == 0) return Progress::Done;  // nothing found: the board is as it was
    host_.PlayEffect(ClearEffect(state_.ClearKind));
    return ShowFrame(1);
}

// One frame of the vanish: every marked cell of the well and its border
// shows sprite row `frame`, and the well is painted at once.
Resolution::Progress Resolution::ShowFrame(int32_t frame) {
    frame_ = frame;
    for (int32_t x = 0; x <= ColCount; ++x) {
        for (int32_t y = 0; y <= RowCount; ++y) {
            if (state_.Marks[x][y] == -1) state_.Frames[x][y] = frame;
        }
    }
    host_.PaintField();
    return Progress::Paused;
}

void Resolution::EndAnimation() {
    frame_ = 0;
    for (int32_t x = 0; x <= ColCount; ++x) {
        for (int32_t y = 0; y <= RowCount; ++y) state_.Frames[x][y] = 0;
    }
}

// Removal, settling, repaint, score and level test of an awarding pass.
void Resolution::FinishPass() {
    if (link_ != nullptr) TurnJunkBesideMarks(state_, draws_);
    for (int32_t x = 0; x <= ColCount; ++x) {
        for (int32_t y = 0; y <= RowCount; ++y) {
            if (state_.Marks[x][y] == -1) state_.Board[x][y] = EmptyCell;
        }
    }
    SettleWell(state_, host_);
    host_.PaintField();
    AwardPoints(state_, host_, passPoints_ * pass_);
    if (link_ != nullptr) {
        if (const int32_t junk = JunkOfPass(passPoints_, pass_); junk > 0) link_->Sent(junk);
    }
}

void Resolution::EndLanding(int32_t landedRow) {
    if (landedRow < 0) {
        EndGame(state_, host_);
        return;
    }
    if (link_ != nullptr) {
        const int32_t junk = link_->TakeJunk(MaxJunkPerDrop);
        if (junk > 0 && !DropJunk(state_, host_, junk, junkCursor_)) {
            EndGame(state_, host_);
            return;
        }
    }
    SpawnColumn(state_, host_, draws_);
}

}  // namespace pelm
