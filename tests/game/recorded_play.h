// Games played through the rules on a recording host as the window plays
// them (ticks while the timer runs, steps when asked, the player's actions
// in between), from a plan: a start, a well drawn in advance, how often the
// player throws bombs, pauses, minimises, and when the game is saved and
// opened again. The rules record the game; the tests play the recording
// back. Header-only, so that the benchmarks play the same games.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/replay.h"
#include "game/replay_player.h"
#include "tests/game/board_pictures.h"
#include "tests/game/fake_host.h"

namespace pelm::test {

// A host whose clock goes on between two reads, as the time of day does, so
// that every column is drawn from a seed of its own.
class ClockHost : public FakeHost {
public:
    uint32_t TimeOfDayMs() override {
        clockMs = (clockMs + 7919) % 86400000u;
        return clockMs;
    }
};

struct PlayPlan {
    const char* name = "";
    uint32_t seed = 1;
    int32_t startLevel = 1;
    std::vector<std::string> well{};                      // drawn bottom-aligned before the first column
    int64_t score = 0;                                    // the score before the first column
    Column firstColumn{EmptyCell, EmptyCell, EmptyCell};  // the first column's colours, when given
    std::string opening{};     // the first actions ("l", "r", "t" rotate, "d" step down), then the first column lands
    int32_t bombPerMille = 0;  // of the player's turns
    int32_t pausePerMille = 0;
    int32_t minimisePerMille = 0;
    int32_t reloadAtColumn = -1;  // saved and opened again once this many columns have landed
    uint32_t maxClock = 30000;    // played at most this long when no game over comes first
};

// What the played game did, to hold the replay against.
struct PlayedGame {
    Replay replay;
    ReplayWell well;
    ReplayState state;
    std::vector<Effect> effects;  // of the recorded game alone (not of the one it was opened over)
    int32_t bombsThrown = 0;
    int32_t levelUps = 0;
    int32_t magicLandings = 0;
    int32_t longestChain = 0;  // clear sounds of one resolution
    int32_t pauses = 0;
    int32_t minimises = 0;
    int32_t reloads = 0;
};

class RecordedPlay {
public:
    explicit RecordedPlay(const PlayPlan& plan) : plan_(plan), rng_(plan.seed) {
        host_.logging = false;
        host_.watched = &game_.State();
        game_.InitialiseAtStartup();
        if (plan.well.empty() && plan.score == 0 && plan.firstColumn[0] == EmptyCell) {
            game_.NewGame(plan.startLevel);  // as the menu starts one
        } else {
            game_.ResetGame(plan.startLevel);
            GameState& s = game_.EditState();
            Draw(s, plan.well);
            s.Score = plan.score;
            if (plan.firstColumn[0] != EmptyCell) s.NextPiece = plan.firstColumn;
            game_.SpawnColumn();  // as the start-up starts one
        }
    }

    PlayedGame Play() {
        for (char c : plan_.opening)
            Act({c == 'l'   ? Action::MoveLeft
                 : c == 'r' ? Action::MoveRight
                 : c == 't' ? Action::Rotate
                            : Action::StepDown});
        while (!plan_.opening.empty() && game_.Columns() == 0) PassTime();
        while (!game_.State().Over && game_.Clock() < plan_.maxClock) Turn();
        played_.replay = game_.Recording();
        played_.well = CaptureWell(game_.State());
        played_.state = CaptureState(game_.State(), host_.interval);
        played_.effects = host_.effects;
        return played_;
    }

    Game& TheGame() { return game_; }
    ClockHost& TheHost() { return host_; }

private:
    void Turn() {
        const GameState& s = game_.State();
        const int32_t roll = static_cast<int32_t>(rng_() % 1000);
        if (roll < 600) {
            PassTime();
        } else if (roll < 600 + plan_.bombPerMille) {
            // At a ball of the well mostly, sometimes off it.
            Act({Action::Bomb, static_cast<int32_t>(rng_() % (ColCount + 2)) - 1,
                 static_cast<int32_t>(rng_() % (RowCount + 2)) - 1});
        } else if (roll < 600 + plan_.bombPerMille + plan_.pausePerMille) {
            ++played_.pauses;
            Act({Action::TogglePause});
        } else if (roll < 600 + plan_.bombPerMille + plan_.pausePerMille + plan_.minimisePerMille) {
            ++played_.minimises;
            game_.Suspend(Suspension::Minimised);
            for (int k = static_cast<int>(rng_() % 3); k > 0; --k) Act({Action::MoveLeft});  // held back meanwhile
            game_.Resume(Suspension::Minimised);
        } else {
            const Action steers[] = {Action::MoveLeft, Action::MoveRight, Action::Rotate,
                                     Action::StepDown, Action::StepDown,  Action::StepDown};
            Act({steers[rng_() % 6]});
        }
        if (!s.TickRuns() && !s.Over && !game_.Resolving() && rng_() % 4 == 0) Act({Action::TogglePause});
        if (plan_.reloadAtColumn >= 0 && game_.Columns() >= static_cast<uint32_t>(plan_.reloadAtColumn) &&
            played_.reloads == 0 && !game_.Resolving() && !s.Over)
            SaveAndReload();
    }

    void PassTime() {
        if (game_.Resolving()) {
            if (host_.stepsAsked > 0) {
                --host_.stepsAsked;
                game_.Step();
            }
            return;
        }
        if (!host_.enabled) return;
        const GameState& s = game_.State();
        const int64_t level = s.Level;
        const bool magic = s.MagicPending;
        const size_t effectsBefore = host_.effects.size();
        const uint32_t landed = game_.Columns();
        game_.Tick();
        while (game_.Resolving() && host_.stepsAsked > 0) {
            --host_.stepsAsked;
            game_.Step();
        }
        if (game_.Columns() != landed) {
            int32_t clears = 0;
            for (size_t i = effectsBefore; i < host_.effects.size(); ++i)
                clears += host_.effects[i] == Effect::ClearThree || host_.effects[i] == Effect::ClearFour ||
                          host_.effects[i] == Effect::ClearFive;
            played_.longestChain = std::max(played_.longestChain, clears);
            played_.magicLandings += magic;
        }
        played_.levelUps += static_cast<int32_t>(s.Level - level);
    }

    void Act(const PlayerAction& action) {
        const int64_t bombs = game_.State().Bombs;
        const int64_t level = game_.State().Level;
        game_.Act(action);
        // A bomb's resolution runs through its steps before the next turn, as a StepDown's landing would not.
        if (action.action == Action::Bomb && game_.Resolving()) ++played_.bombsThrown;
        played_.levelUps += static_cast<int32_t>(game_.State().Level - level);
        (void)bombs;
    }

    // Saved as game.ini keeps it, then another game is begun and played a
    // little, and the saved one is opened over it: what the file does not
    // keep comes from the game it was opened over.
    void SaveAndReload() {
        ++played_.reloads;
        const Replay prior = game_.Recording();
        const GameState saved = game_.State();
        const uint16_t interval = host_.interval;
        const std::vector<Effect> effects = host_.effects;
        game_.NewGame(1);
        for (int k = 0; k < 7; ++k) game_.Tick();
        game_.LoadSavedGame([&](GameState& s) {
            s.Board = saved.Board;
            s.Piece = saved.Piece;
            s.NextPiece = saved.NextPiece;
            s.PieceX = saved.PieceX;
            s.PieceY = saved.PieceY;
            s.FallOffset = saved.PieceY;
            s.Level = saved.Level;
            s.Bombs = saved.Bombs;
            s.Score = saved.Score;
            s.Over = false;
            host_.SetTimerInterval(interval);
        });
        host_.effects = effects;
        if (ReplayLeadsTo(prior, game_.State(), interval)) game_.ContinueRecording(prior);
    }

    PlayPlan plan_;
    std::mt19937 rng_;
    ClockHost host_;
    Game game_{host_};
    PlayedGame played_;
};

inline PlayedGame PlayRecorded(const PlayPlan& plan) { return RecordedPlay(plan).Play(); }

}  // namespace pelm::test
