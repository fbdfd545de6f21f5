/*
 * Checks a recorded game by playing it again without a window. The file is read up to a size
 * limit, decoded into a replay and run by a player on a silent host. A stage that fails puts its
 * reason into the verdict's errors and leaves the exit code at its initial 1.
 */
#include "ui/app/verify_replay.h"

#include <cerrno>
#include <cstring>

#include "game/replay_player.h"
#include "game/silent_host.h"
#include "storage/regular_file.h"
#include "storage/replay_file.h"

namespace pelm {
namespace {

std::string Unreadable(FileRead read) {
    switch (read) {
        case FileRead::Ok: break;
        case FileRead::Missing: return "no such file";
        case FileRead::NotRegular: return "not a regular file";
        // errno is read here, so no other call may come between the failed read and this one.
        case FileRead::Failed: return std::strerror(errno);
        case FileRead::TooLarge: return "larger than any replay";
    }
    return {};
}

}  // namespace

ReplayVerdict VerifyReplay(const std::string& program, const std::string& path) {
    ReplayVerdict verdict;
    const std::string where = program + ": " + path + ": ";
    std::string bytes;
    if (const FileRead read = ReadRegularFile(path, bytes, MaxReplayFileSize); read != FileRead::Ok) {
        verdict.errors = where + Unreadable(read) + "\n";
        return verdict;
    }
    const ReplayRead read = ReadReplayFile(bytes);
    switch (read.fault) {
        case ReplayFault::None: break;
        case ReplayFault::NotAReplay: verdict.errors = where + "not a replay\n"; return verdict;
        case ReplayFault::FutureVersion:
            verdict.errors = where + "a replay of a newer game (" + read.detail + ")\n";
            return verdict;
        case ReplayFault::Damaged: verdict.errors = where + "a damaged replay (" + read.detail + ")\n"; return verdict;
    }
    SilentHost none;
    ReplayPlayer player(*read.replay, none);
    const bool ran = player.PlayToEnd();
    const ReplayEnd end = player.Result();
    // Filled in before the outcome is looked at, so a replay that broke off still reports how far
    // its score, level and columns got.
    verdict.output = "score " + std::to_string(end.score) + "\nlevel " + std::to_string(end.level) + "\ncolumns " +
                     std::to_string(end.columns) + "\n";
    if (ran) {
        verdict.exitCode = 0;
    } else {
        // Stopping at clock 120 of 300 gives "broke off after 120 of 300 clock events", then the
        // player's reason.
        verdict.errors = where + "the replay broke off after " + std::to_string(player.Clock()) + " of " +
                         std::to_string(read.replay->end.clock) + " clock events: " + player.Error() + "\n";
    }
    return verdict;
}

}  // namespace pelm
