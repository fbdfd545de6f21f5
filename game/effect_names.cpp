/*
 * Maps an effect to its sound's name by a switch; a value that matches no case gives "WAVE1".
 */
#include "game/host.h"

namespace pelm {

std::string_view EffectName(Effect effect) {
    switch (effect) {
        case Effect::Wave1: return "WAVE1";
        case Effect::Wave2: return "WAVE2";
        case Effect::Wave3: return "WAVE3";
        case Effect::Wave4: return "WAVE4";
        case Effect::Wave5: return "WAVE5";
    }
    return "WAVE1";
}

}  // namespace pelm
