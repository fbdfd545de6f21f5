/*
 * Plays a replay file again without a window and tells whether it ends as it was recorded.
 * VerifyReplay reads the bytes, has them parsed, and passes the result to VerifyGame or
 * VerifyMatch, which run the real rules against SilentHost objects. Nothing is printed here: the
 * texts and the exit code go back in a ReplayVerdict. Its exit code starts at 1, so a path that
 * returns early already reports failure, and only a run that agrees with the recording sets 0.
 */
#include "ui/app/verify_replay.h"

#include <cerrno>
#include <cstring>

#include "game/match.h"
#include "game/replay_player.h"
#include "game/silent_host.h"
#include "storage/match_replay_file.h"
#include "storage/regular_file.h"
#include "storage/replay_file.h"

namespace pelm {
namespace {

// For Failed the text comes from errno as the read left it, so no call that may change errno can
// come between the read and this one. Ok gives an empty string.
std::string Unreadable(FileRead read) {
    switch (read) {
        case FileRead::Ok: break;
        case FileRead::Missing: return "no such file";
        case FileRead::NotRegular: return "not a regular file";
        case FileRead::Failed: return std::strerror(errno);
        case FileRead::TooLarge: return "larger than any replay";
    }
    return {};
}

ReplayVerdict VerifyGame(const Replay& replay, const std::string& where) {
    ReplayVerdict verdict;
    SilentHost none;
    ReplayPlayer player(replay, none);
    const bool ran = player.PlayToEnd();
    const ReplayEnd end = player.Result();
    // These lines show what the player reached, not what the file claims, and are filled in even
    // when the run broke off.
    verdict.output = "score " + std::to_string(end.score) + "\nlevel " + std::to_string(end.level) + "\ncolumns " +
                     std::to_string(end.columns) + "\n";
    if (ran) {
        verdict.exitCode = 0;
    } else {
        verdict.errors = where + "the replay broke off after " + std::to_string(player.Clock()) + " of " +
                         std::to_string(replay.end.clock) + " clock events: " + player.Error() + "\n";
    }
    return verdict;
}

std::string SideWord(Side side) { return side == Side::Left ? "left" : "right"; }

// A match: each round as it played (the scores left and right, its winner),
// then the match's winner ("none" while it was still in play).
ReplayVerdict VerifyMatch(const MatchReplay& replay, const std::string& where) {
    ReplayVerdict verdict;
    SilentHost left;
    SilentHost right;
    Match match(replay, {&left, &right});
    match.RunFor(replay.endMs);
    int round = 0;
    for (const MatchReplay::Round& r : match.PlayedRounds()) {
        verdict.output += "round " + std::to_string(++round) + " left " + std::to_string(r.scores[0]) + " right " +
                          std::to_string(r.scores[1]) + " winner " + SideWord(r.winner) + "\n";
    }
    verdict.output += "winner " + (match.Winner() ? SideWord(*match.Winner()) : std::string("none")) + "\n";
    // All three must hold: a match can show the same rounds and still have stopped before endMs or
    // left recorded events unused.
    if (match.Now() == replay.endMs && match.FedEveryEvent() && match.PlayedRounds() == replay.rounds) {
        verdict.exitCode = 0;
    } else {
        // The round figures are only counts, so "3 of 3" here means that a round's contents
        // differed, or that the time or the events did not work out.
        verdict.errors = where +
                         "the match went otherwise than recorded: " + std::to_string(match.PlayedRounds().size()) +
                         " of " + std::to_string(replay.rounds.size()) + " rounds as recorded by " +
                         std::to_string(match.Now()) + " of " + std::to_string(replay.endMs) + " ms\n";
    }
    return verdict;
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
    const AnyReplayRead read = ReadAnyReplayFile(bytes);
    // The parsed match or game is touched only once the fault is None; each other case returns
    // with its reason.
    switch (read.fault) {
        case ReplayFault::None: break;
        case ReplayFault::NotAReplay: verdict.errors = where + "not a replay\n"; return verdict;
        case ReplayFault::FutureVersion:
            verdict.errors = where + "a replay of a newer game (" + read.detail + ")\n";
            return verdict;
        case ReplayFault::Damaged: verdict.errors = where + "a damaged replay (" + read.detail + ")\n"; return verdict;
    }
    if (read.match) return VerifyMatch(*read.match, where);
    return VerifyGame(*read.game, where);
}

}  // namespace pelm
