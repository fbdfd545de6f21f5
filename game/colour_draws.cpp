/*
 * Logs each seed if a log is set; draws depend on the engine alone, so equal seeds repeat them.
 */
#include "game/colour_draws.h"

#include "game/state.h"

namespace pelm {

void ColourDraws::Seed(uint32_t seed) {
    if (log_ != nullptr) log_->push_back(seed);
    engine_.seed(seed);
}

int32_t ColourDraws::Next() {
    std::uniform_int_distribution<int32_t> colour(0, ColourCount - 1);
    return colour(engine_);
}

}  // namespace pelm
