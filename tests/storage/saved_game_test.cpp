// A saved game must come back exactly as it was, and a file edited by hand
// must never put a value into the state that reads or draws outside a grid.
#include "storage/saved_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "storage/profile_file.h"
#include "temp_folder.h"

namespace pelm {
namespace {

using test::TempFolder;

// Fills every saved field with a value that differs from the default a missing key gives (column
// 5, level 1, 3 bombs, score 0), so a field that is skipped on saving or loading shows up in the
// comparison. The tests below share this one game; the hand-written file further down repeats its
// numbers, so a change here has to be made there too.
GameState SampleGame() {
    GameState state;
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y) state.Board[x][y] = (x * 7 + y * 3) % 9 - 1;  // -1 .. 7
    // The ends of the range of cell values, 7 and -1, sit in the piece, so a load that cuts either
    // of them off fails.
    state.Piece = {2, 7, -1};
    state.NextPiece = {0, 5, 6};
    state.PieceX = 9;
    state.PieceY = 4;
    // The fraction is there to be lost: the file holds only puty, so a load gives 4.0 back for
    // this 4.75.
    state.FallOffset = 4.75;
    state.Level = 12;
    // Zero bombs is a real value and must not be taken for a missing key, which would load as 3.
    state.Bombs = 0;
    state.Score = 2405;
    return state;
}

// The file the game writes from nothing, built line by line.
std::string ExpectedFile(const GameState& s, uint16_t interval) {
    // Columns run outside and rows inside, so the lines go 0|0, 0|1 and so on. The whole text is
    // compared byte for byte, which makes the order of sections and keys part of what is tested.
    std::string text = "[pole]\r\n";
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y)
            text += std::to_string(x) + "|" + std::to_string(y) + "=" + std::to_string(s.Board[x][y]) + "\r\n";
    for (const auto& [name, column] : {std::pair{"putting", s.Piece}, std::pair{"coming", s.NextPiece}}) {
        text += std::string("[") + name + "]\r\n";
        // Keys count from 1 while the array counts from 0: the sample piece {2, 7, -1} becomes
        // 1=2, 2=7, 3=-1.
        for (size_t i = 0; i < 3; ++i) text += std::to_string(i + 1) + "=" + std::to_string(column[i]) + "\r\n";
    }
    text += "[coordinates]\r\nputx=" + std::to_string(s.PieceX) + "\r\nputy=" + std::to_string(s.PieceY) + "\r\n";
    text += "[game]\r\nspeed=" + std::to_string(interval) + "\r\nlevel=" + std::to_string(s.Level) +
            "\r\nbombs=" + std::to_string(s.Bombs) + "\r\nscores=" + std::to_string(s.Score) + "\r\n";
    return text;
}

// Compares only what the file carries. The ASSERT inside the loop stops at the first wrong cell
// instead of reporting the whole board; it leaves this helper only, so the calling test goes on
// with its own checks.
void ExpectSameGame(const GameState& loaded, const GameState& saved) {
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y) ASSERT_EQ(loaded.Board[x][y], saved.Board[x][y]) << x << "|" << y;
    EXPECT_EQ(loaded.Piece, saved.Piece);
    EXPECT_EQ(loaded.NextPiece, saved.NextPiece);
    EXPECT_EQ(loaded.PieceX, saved.PieceX);
    EXPECT_EQ(loaded.PieceY, saved.PieceY);
    // The fall offset has no key of its own and is rebuilt from the row, so it is compared with
    // the saved PieceY and not with the saved FallOffset.
    EXPECT_EQ(loaded.FallOffset, static_cast<double>(saved.PieceY));
    EXPECT_EQ(loaded.Level, saved.Level);
    EXPECT_EQ(loaded.Bombs, saved.Bombs);
    EXPECT_EQ(loaded.Score, saved.Score);
}

TEST(SavedGame, AFileFromNothingHoldsEveryKeyInOrder) {
    TempFolder folder;
    const GameState state = SampleGame();
    SaveGame(folder.File("game.ini"), state, 150);
    EXPECT_EQ(folder.Get("game.ini"), ExpectedFile(state, 150));
}

TEST(SavedGame, LoadGivesBackTheGameAndTouchesNothingElse) {
    TempFolder folder;
    const GameState saved = SampleGame();
    // 65535 is the largest interval a uint16_t holds; a load that went through a signed 16-bit
    // number would not bring it back.
    SaveGame(folder.File("game.ini"), saved, 65535);

    GameState loaded;
    // From here on the target gets marks in fields that have no key in the file. They must survive
    // the load, all but Over, which the load has to clear.
    loaded.TickPhase = 2;
    loaded.MagicPending = true;
    loaded.BestScore = 777;
    loaded.Board[ColCount][3] = 4;  // outside the well: neither saved nor loaded
    loaded.Marks[1][1] = -1;
    loaded.Over = true;  // loaded behind the game-over panel
    uint16_t interval = 1;
    LoadGame(folder.File("game.ini"), loaded, interval);
    ExpectSameGame(loaded, saved);
    EXPECT_EQ(interval, 65535);
    EXPECT_EQ(loaded.TickPhase, 2);
    EXPECT_TRUE(loaded.MagicPending);
    EXPECT_EQ(loaded.BestScore, 777);
    EXPECT_EQ(loaded.Board[ColCount][3], 4);
    EXPECT_EQ(loaded.Marks[1][1], -1);
    EXPECT_FALSE(loaded.Over) << "the loaded game is a game in progress";
}

TEST(SavedGame, AHandWrittenFileInAnotherOrderLoadsTheSame) {
    TempFolder folder;
    const GameState saved = SampleGame();
    // Sections and keys backwards, names in other cases, LF-only lines.
    std::string text = "[GAME]\nScores=2405\nbombs=0\nLEVEL=12\nspeed=150\n[Coordinates]\nPUTY=4\nputx=9\n";
    // Keys run 3, 2, 1, yet the piece must still come out as {2, 7, -1}: the key decides the
    // place, not the position of the line.
    text += "[coming]\n3=6\n2=5\n1=0\n[putting]\n3=-1\n2=7\n1=2\n[Pole]\n";
    // Counting down to 0 needs the signed index: with an unsigned one, x >= 0 would never become
    // false.
    for (int32_t x = ColCount - 1; x >= 0; --x)
        for (int32_t y = RowCount - 1; y >= 0; --y)
            text += std::to_string(x) + "|" + std::to_string(y) + "=" + std::to_string(saved.Board[x][y]) + "\n";
    folder.Put("game.ini", text);

    GameState loaded;
    uint16_t interval = 0;
    LoadGame(folder.File("game.ini"), loaded, interval);
    ExpectSameGame(loaded, saved);
    EXPECT_EQ(interval, 150);
}

TEST(SavedGame, ASecondSaveChangesValuesInTheirLinesAndAddsNone) {
    TempFolder folder;
    SaveGame(folder.File("game.ini"), SampleGame(), 200);
    GameState second = SampleGame();
    // The new values differ in length from the old ones: cell 0|0 goes from -1 to 7, cell 10|14
    // from 3 to -1, the score from 2405 to 99999 and the speed from 200 to 40. A leftover
    // character or a second line for a key breaks the exact comparison below.
    second.Board[0][0] = 7;
    second.Board[10][14] = -1;
    second.Piece = {-1, 1, 1};
    second.PieceY = -3;
    second.Score = 99999;
    SaveGame(folder.File("game.ini"), second, 40);
    EXPECT_EQ(folder.Get("game.ini"), ExpectedFile(second, 40));
}

TEST(SavedGame, WithoutAFileEverythingTakesItsDefault) {
    TempFolder folder;
    // Starts from a full game, not a fresh state, so the defaults must really overwrite what was
    // there.
    GameState state = SampleGame();
    uint16_t interval = 33;
    LoadGame(folder.File("game.ini"), state, interval);
    for (int32_t x = 0; x < ColCount; ++x)
        for (int32_t y = 0; y < RowCount; ++y) ASSERT_EQ(state.Board[x][y], EmptyCell);
    EXPECT_EQ(state.Piece, (Column{EmptyCell, EmptyCell, EmptyCell}));
    EXPECT_EQ(state.NextPiece, (Column{EmptyCell, EmptyCell, EmptyCell}));
    EXPECT_EQ(state.PieceX, 5);
    EXPECT_EQ(state.PieceY, -3);
    EXPECT_EQ(state.FallOffset, -3.0);
    EXPECT_EQ(interval, 200);
    EXPECT_EQ(state.Level, 1);
    EXPECT_EQ(state.Bombs, 3);
    EXPECT_EQ(state.Score, 0);
    // Loading only reads: it must not leave a new file behind.
    EXPECT_FALSE(folder.Get("game.ini").has_value());
}

// Values the game never writes come back in a form that stays inside the grids.
TEST(SavedGame, OutOfRangeValuesAreMadeSafe) {
    // Each case writes a single key and checks the one field it feeds. Cells, balls and
    // coordinates outside their range fall back to the default. The speed keeps its low 16 bits
    // instead: 70000 - 65536 = 4464, and -1 becomes 65535. Counters are bounded at 2^53; the
    // refused value is 2^53 + 2 because 2^53 + 1 has no double of its own and would round to the
    // limit.
    const struct {
        const char* section;
        const char* key;
        const char* value;
        std::function<bool(const GameState&, uint16_t)> holds;
        const char* what;
    } cases[] = {
        {"pole", "0|0", "8", [](const GameState& s, uint16_t) { return s.Board[0][0] == EmptyCell; }, "cell 8"},
        {"pole", "3|4", "-2", [](const GameState& s, uint16_t) { return s.Board[3][4] == EmptyCell; }, "cell -2"},
        {"pole", "10|14", "7", [](const GameState& s, uint16_t) { return s.Board[10][14] == 7; }, "cell 7 kept"},
        {"putting", "1", "99", [](const GameState& s, uint16_t) { return s.Piece[0] == EmptyCell; }, "ball 99"},
        {"coming", "3", "-7", [](const GameState& s, uint16_t) { return s.NextPiece[2] == EmptyCell; }, "ball -7"},
        {"coordinates", "putx", "11", [](const GameState& s, uint16_t) { return s.PieceX == 5; }, "putx 11"},
        {"coordinates", "putx", "-1", [](const GameState& s, uint16_t) { return s.PieceX == 5; }, "putx -1"},
        {"coordinates", "putx", "10", [](const GameState& s, uint16_t) { return s.PieceX == 10; }, "putx 10 kept"},
        {"coordinates", "puty", "13",
         [](const GameState& s, uint16_t) { return s.PieceY == -3 && s.FallOffset == -3.0; }, "puty 13"},
        {"coordinates", "puty", "-4", [](const GameState& s, uint16_t) { return s.PieceY == -3; }, "puty -4"},
        {"coordinates", "puty", "12",
         [](const GameState& s, uint16_t) { return s.PieceY == 12 && s.FallOffset == 12.0; }, "puty 12 kept"},
        {"game", "speed", "0", [](const GameState&, uint16_t i) { return i == 0; }, "speed 0 stays 0"},
        {"game", "speed", "65536", [](const GameState&, uint16_t i) { return i == 0; }, "speed low 16 bits"},
        {"game", "speed", "70000", [](const GameState&, uint16_t i) { return i == 4464; }, "speed 70000"},
        {"game", "speed", "-1", [](const GameState&, uint16_t i) { return i == 65535; }, "speed -1"},
        {"game", "speed", "fast", [](const GameState&, uint16_t i) { return i == 200; }, "speed word"},
        {"game", "level", "abc", [](const GameState& s, uint16_t) { return s.Level == 1; }, "level word"},
        {"game", "bombs", "", [](const GameState& s, uint16_t) { return s.Bombs == 3; }, "bombs empty"},
        {"game", "scores", " 5", [](const GameState& s, uint16_t) { return s.Score == 0; }, "scores blank"},
        {"game", "scores", "1e999", [](const GameState& s, uint16_t) { return s.Score == 0; }, "scores huge"},
        // A counter is a whole number: a fraction, which the game never
        // writes, is no counter; a whole number in any decimal form is one.
        {"game", "level", "2.5", [](const GameState& s, uint16_t) { return s.Level == 1; }, "level 2.5"},
        {"game", "level", "2.0", [](const GameState& s, uint16_t) { return s.Level == 2; }, "level 2.0 is 2"},
        {"game", "scores", "1e3", [](const GameState& s, uint16_t) { return s.Score == 1000; }, "scores 1e3"},
        {"game", "scores", "9007199254740992", [](const GameState& s, uint16_t) { return s.Score == 9007199254740992; },
         "scores 2^53 kept"},
        {"game", "scores", "9007199254740994", [](const GameState& s, uint16_t) { return s.Score == 0; },
         "scores past 2^53"},
        {"game", "bombs", "-2", [](const GameState& s, uint16_t) { return s.Bombs == -2; }, "bombs -2 kept"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the key of an earlier case out of this one's file.
        TempFolder folder;
        // The temporary ProfileFile is gone at the end of this statement, so the value must be on
        // disk before LoadGame opens the path.
        ProfileFile(folder.File("game.ini")).WriteString(c.section, c.key, c.value);
        GameState state;
        // No case expects an interval of 1, so a speed case cannot pass on a value the load left
        // alone.
        uint16_t interval = 1;
        LoadGame(folder.File("game.ini"), state, interval);
        EXPECT_TRUE(c.holds(state, interval)) << c.what;
    }
}

}  // namespace
}  // namespace pelm
