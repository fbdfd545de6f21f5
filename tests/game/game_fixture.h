// A game on a recording host, started as the window starts it, with a helper
// that puts a column one tick before its landing and lets that tick land it.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "tests/game/board_pictures.h"
#include "tests/game/fake_host.h"

namespace pelm::test {

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        host.watched = &game.State();
        game.InitialiseAtStartup();
        game.ResetGame();
        game.SpawnColumn();
        host.Forget();
    }

    // Column `colours` (top to bottom) at rest in column x, top ball in row y,
    // three quarter rows taken: the next tick completes the row.
    void PlaceColumn(int32_t x, int32_t y, Column colours) {
        s.Piece = colours;
        s.PieceX = x;
        s.PieceY = y;
        s.FallOffset = y;
        s.TickPhase = 3;
    }

    // Lands it with one timer tick and answers every step asked for.
    void Land(int32_t x, int32_t y, Column colours) {
        PlaceColumn(x, y, colours);
        game.Tick();
        ASSERT_GE(RunResolution(game, host), 0) << "a step was needed that had not been asked for";
        ASSERT_EQ(host.stepsAsked, 0) << "a step was asked for after the end";
    }

    FakeHost host;
    Game game{host};
    GameState& s = game.EditState();
};

}  // namespace pelm::test
