// One running game for the records tests: reads the table once at its start,
// waits for the signal to go (a file appearing, so that every game runs at
// the same moment), then enters each of its scores under its name and saves
// after each, as the window does at a game's end.
//
//   pelm_records_writer <scores.ini> <go-file> <name> <score>...
//
// Exits 0, 1 when a save failed, 2 when the go-file never came.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "storage/records_table.h"
#include "storage/write_error.h"

int main(int argc, char* argv[]) {
    if (argc < 4) return 2;
    const std::string path = argv[1];
    pelm::RecordsTable table;
    table.LoadRecords(path);
    constexpr int PollUs = 1000;
    constexpr int MostPolls = 60 * 1000;  // a minute
    for (int polls = 0; !std::filesystem::exists(argv[2]); ++polls) {
        if (polls == MostPolls) return 2;
        usleep(PollUs);
    }
    for (int k = 4; k < argc; ++k) {
        table.EnterScore(argv[k], argv[3]);
        try {
            table.SaveMerged(path);
        } catch (const pelm::WriteError&) {
            return 1;
        }
    }
    return 0;
}
