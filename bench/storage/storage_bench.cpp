// Time of the three file operations a player waits for: saving and loading
// the game, saving the records. Files go to a folder under /tmp.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/profile_file.h"
#include "storage/records_table.h"
#include "storage/saved_game.h"

namespace {

// The file benchmarks share one temporary folder, made on the first call here and kept in a
// function-local static, and each works on its own file name in it, so no benchmark reads or
// overwrites another's file. FullGame gives the save and load benchmarks the same state, which
// keeps their times comparable. After the runs, main asks for the same path again and deletes the
// folder with all it holds.
std::string BenchFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelm-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy of the
        // pattern.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr) std::abort();
        return std::string(name.data());
    }();
    return folder;
}

pelm::GameState FullGame() {
    pelm::GameState state;
    // The cells cycle through -1 to 7: cell (0, 0) gets 0 % 9 - 1 = -1 and cell (3, 5) gets 8 % 9
    // - 1 = 7.
    for (int32_t x = 0; x < pelm::ColCount; ++x)
        for (int32_t y = 0; y < pelm::RowCount; ++y) state.Board[x][y] = (x + y) % 9 - 1;
    state.Piece = {1, 2, 3};
    state.NextPiece = {4, 5, 6};
    state.Score = 123456;
    return state;
}

void BM_SaveGame(benchmark::State& bench) {
    const std::string path = BenchFolder() + "/game.ini";
    const pelm::GameState state = FullGame();
    for (auto _ : bench) pelm::SaveGame(path, state, 200);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& bench) {
    const std::string path = BenchFolder() + "/game-load.ini";
    // Saved once before the loop, so the file exists and only loading is timed.
    pelm::SaveGame(path, FullGame(), 200);
    pelm::GameState state;
    uint16_t interval = 0;
    for (auto _ : bench) {
        pelm::LoadGame(path, state, interval);
        benchmark::DoNotOptimize(state.Board[3][3]);
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

// The same load from the bytes in memory: the cost of reading the text
// itself, without the file.
void BM_LoadGameFromBytes(benchmark::State& bench) {
    pelm::ProfileFile saved = pelm::ProfileFile::FromBytes("");
    pelm::SaveGame(saved, FullGame(), 200);
    const std::string bytes = saved.Bytes();
    pelm::GameState state;
    uint16_t interval = 0;
    for (auto _ : bench) {
        // FromBytes stays inside the loop, so building the profile from the text is part of the
        // measured time.
        pelm::LoadGame(pelm::ProfileFile::FromBytes(bytes), state, interval);
        benchmark::DoNotOptimize(state.Board[3][3]);
    }
}
BENCHMARK(BM_LoadGameFromBytes)->Unit(benchmark::kMicrosecond);

void BM_SaveRecords(benchmark::State& bench) {
    const std::string path = BenchFolder() + "/scores.ini";
    pelm::RecordsTable table;
    for (int k = 0; k < pelm::StoredRecordRows; ++k) {
        // Scores fall by 50 a row: row 0 holds "1000", row 1 "950".
        table.Row(k).name = "Игрок " + std::to_string(k);
        table.Row(k).score = std::to_string(1000 - k * 50);
    }
    for (auto _ : bench) table.SaveRecords(path);
}
BENCHMARK(BM_SaveRecords)->Unit(benchmark::kMillisecond);

// The same 174 keys of a saved game, each written on its own (one atomic
// replacement per key): the cost the batched save avoids.
void BM_SaveGameKeyByKey(benchmark::State& bench) {
    const std::string path = BenchFolder() + "/game-keys.ini";
    for (auto _ : bench) {
        // Constructed anew in every pass, so opening the file is timed along with the writes. No
        // batch is begun on it.
        pelm::ProfileFile file(path);
        // Keys have the form "x|y": x = 3, y = 7 writes -4 under "3|7".
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 15; ++y) file.WriteInteger("pole", std::to_string(x) + "|" + std::to_string(y), x - y);
        for (int i = 1; i <= 3; ++i) {
            file.WriteInteger("putting", std::to_string(i), i);
            file.WriteInteger("coming", std::to_string(i), i);
        }
        file.WriteInteger("coordinates", "putx", 5);
        file.WriteInteger("coordinates", "puty", 3);
        file.WriteInteger("game", "speed", 200);
        file.WriteString("game", "level", "1");
        file.WriteString("game", "bombs", "3");
        file.WriteString("game", "scores", "0");
    }
}
BENCHMARK(BM_SaveGameKeyByKey)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // This must follow the runs, which still use the folder. If a filter selected no file
    // benchmark, this call itself creates the folder and then removes it.
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
