// Any bytes as a replay file, as a saved game's [replay] section and as a
// match's replay file: a replay that reads must write back to the same
// replay, and playing it must end, at its end or broken off with a reason,
// never astray.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/replay_player.h"
#include "game/silent_host.h"
#include "storage/match_replay_file.h"
#include "storage/replay_file.h"

namespace {

void Check(const pelm::ReplayRead& read) {
    if (read.replay.has_value() != (read.fault == pelm::ReplayFault::None)) std::abort();
    if (read.fault == pelm::ReplayFault::Damaged && read.detail.empty()) std::abort();
    if (!read.replay) return;
    const pelm::ReplayRead again = pelm::ReadReplayFile(pelm::ReplayFileText(*read.replay));
    if (!again.replay || !(*again.replay == *read.replay)) std::abort();
    pelm::SilentHost silent;
    pelm::ReplayPlayer player(*read.replay, silent);
    // Every column needs a seed of the file, so a small file plays a short game.
    for (int k = 0; k < 2000000 && player.Advance(); ++k) {
    }
    if (!player.Over()) std::abort();
    if (!player.RanToEnd() && player.Error().empty()) std::abort();
}

void CheckMatch(const pelm::MatchReplayRead& read) {
    if (read.replay.has_value() != (read.fault == pelm::ReplayFault::None)) std::abort();
    if (read.fault == pelm::ReplayFault::Damaged && read.detail.empty()) std::abort();
    if (!read.replay) return;
    const pelm::MatchReplayRead again = pelm::ReadMatchReplayFile(pelm::MatchReplayFileText(*read.replay));
    if (!again.replay || !(*again.replay == *read.replay)) std::abort();
    // With no keys pressed a well overflows in a minute or so of match time,
    // so a small file plays a short match, however far its end lies.
    pelm::MatchReplayRunsTrue(*read.replay);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(pelm::ReadReplayFile(bytes));
    Check(pelm::ReadReplaySection(bytes, pelm::SavedReplaySection));
    CheckMatch(pelm::ReadMatchReplayFile(bytes));
    return 0;
}
