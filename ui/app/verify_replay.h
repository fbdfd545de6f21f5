// pelm-balls --verify-replay FILE: the replay played with no window as fast
// as it goes, and how it ended printed: for one game "score N", "level N",
// "columns N", a line each; for a match (storage/match_replay_file.h) a line
// a round, "round N left S right S winner left|right", then "winner
// left|right" ("winner none" for a match still in play). Exit 0 when it ran
// to its end as recorded; 1 when it broke off or did not end as recorded
// (also printed, with the reason on stderr), and for a file that is no
// replay this game reads (the reason on stderr).
#pragma once

#include <string>

namespace pelm {

struct ReplayVerdict {
    int exitCode = 1;
    std::string output;  // for stdout
    std::string errors;  // for stderr
};

ReplayVerdict VerifyReplay(const std::string& program, const std::string& path);

}  // namespace pelm
