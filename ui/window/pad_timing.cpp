/*
 * Picks the polling interval, a connected pad deciding first; a 1500 ms tick stretches the search
 * to 1500.
 */
#include "ui/window/pad_timing.h"

#include <algorithm>

namespace pelm {

std::optional<int> PadPollInterval(bool padConnected, bool gameRunning, int tickMs) {
    if (padConnected) return PadPollWhileConnectedMs;
    if (!gameRunning) return std::nullopt;
    return std::max(PadLookForPadMs, tickMs);
}

}  // namespace pelm
