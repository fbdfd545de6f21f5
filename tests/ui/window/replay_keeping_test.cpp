// The window keeps replays: the last game's at its end, a record's own with
// its row (gone when the row leaves the table), and a saved game's replay so
// far, which goes on when the game is opened again.
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include "game/replay_player.h"
#include "storage/replay_file.h"
#include "tests/game/fake_host.h"
#include "tests/ui/window/main_window_fixture.h"
#include "ui/records/records_panel.h"

namespace pelm::test {
namespace {

std::optional<Replay> ReadReplay(const QString& path) {
    if (!QFile::exists(path)) return std::nullopt;
    return ReadReplayFile(ReadFile(path)).replay;
}

class ReplayKeepingTest : public MainWindowTest {};

// A table whose lowest row has a replay; a game over with 250 enters row 2,
// which pushes that row out.
TEST_F(ReplayKeepingTest, AGameOverKeepsTheLastGameAndTheRecordsReplay) {
    std::string table = "[names]\r\n";
    const int scores[] = {500, 300, 200, 100, 90, 80, 70, 60, 50, 40};
    for (int k = 0; k < 10; ++k) table += std::to_string(k) + "=P" + std::to_string(k) + "\r\n";
    table += "[scores]\r\n";
    for (int k = 0; k < 10; ++k) table += std::to_string(k) + "=" + std::to_string(scores[k]) + "\r\n";
    table += "[replays]\r\n8=kept.pelmreplay\r\n9=old.pelmreplay\r\n";
    WriteFile(Dir() + QStringLiteral("scores.ini"), table);
    QDir(Dir()).mkpath(QStringLiteral("replays"));
    WriteFile(Dir() + QStringLiteral("replays/old.pelmreplay"), "[pelm-balls replay]\r\n");
    WriteFile(Dir() + QStringLiteral("replays/kept.pelmreplay"), "[pelm-balls replay]\r\n");

    MainWindow& window = MakeWindow();
    GameState& state = window.Rules().EditState();
    for (int y = 0; y < RowCount; ++y) state.Board[5][y] = y % 2;  // the next column cannot enter
    state.Score = 250;
    window.SetTimerInterval(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.RecordsScreen().isVisibleTo(&window); }, 3000));

    const Replay recorded = window.Rules().Recording();
    EXPECT_TRUE(recorded.end.over);
    EXPECT_EQ(ReadReplay(Dir() + QStringLiteral("replays/last-game.pelmreplay")), recorded);
    ASSERT_EQ(window.Records().RecordSlot(), 2);
    const std::string name = window.Records().Row(2).replay;
    EXPECT_TRUE(name.starts_with("record-") && name.ends_with("-250.pelmreplay")) << name;
    EXPECT_EQ(ReadReplay(Dir() + QStringLiteral("replays/") + QString::fromStdString(name)), recorded);
    EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("replays/old.pelmreplay"))) << "its row left the table";
    EXPECT_TRUE(QFile::exists(Dir() + QStringLiteral("replays/kept.pelmreplay")));
    EXPECT_EQ(window.Records().Row(9).replay, "kept.pelmreplay");
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Saved after some play, another game begun, the save opened again: one
// replay covers the game before and after, and plays back to it.
TEST_F(ReplayKeepingTest, ASavedGameCarriesItsReplayAndGoesOnWithIt) {
    MainWindow& window = MakeWindow();
    Game& game = window.Rules();
    for (int k = 0; k < 9; ++k) {
        game.Act({k % 2 ? Action::Rotate : Action::MoveLeft});
        game.Tick();
    }
    const Replay beforeSave = game.Recording();
    ASSERT_EQ(beforeSave.events.size(), 9u);
    window.OnSaveGame();
    ASSERT_NE(ReadFile(Dir() + QStringLiteral("game.ini")).find("[replay]"), std::string::npos);

    game.NewGame();
    for (int k = 0; k < 5; ++k) game.Tick();
    window.OnOpenGame();
    const Replay afterLoad = game.Recording();
    EXPECT_EQ(afterLoad.start, beforeSave.start);
    EXPECT_EQ(afterLoad.seeds, beforeSave.seeds);
    ASSERT_EQ(afterLoad.events.size(), 10u);
    EXPECT_TRUE(std::equal(beforeSave.events.begin(), beforeSave.events.end(), afterLoad.events.begin()));
    EXPECT_EQ(afterLoad.events.back().kind, ReplayEvent::Kind::Load);
    EXPECT_EQ(afterLoad.loads.size(), 1u);

    for (int k = 0; k < 6; ++k) game.Tick();
    FakeHost out;
    out.logging = false;
    ReplayPlayer player(game.Recording(), out);
    EXPECT_TRUE(player.PlayToEnd()) << player.Error();
    EXPECT_EQ(CaptureWell(player.Played().State()), CaptureWell(game.State()));
    EXPECT_EQ(player.Played().State().PieceY, game.State().PieceY);

    // A save of an older game, with no replay: the game opens, and a new recording starts from it.
    std::string old = ReadFile(Dir() + QStringLiteral("game.ini"));
    old.erase(old.find("[replay]"));
    WriteFile(Dir() + QStringLiteral("game.ini"), old);
    window.OnOpenGame();
    EXPECT_TRUE(game.Recording().events.empty());
    EXPECT_TRUE(game.Recording().loads.empty());
    EXPECT_EQ(CaptureWell(game.State()), CaptureWell(player.Played().State()));
}

}  // namespace
}  // namespace pelm::test
