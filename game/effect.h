// The sound effects, named by the moment they mark, and the names their
// sounds are stored under in the game's resources.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace pelm {

enum class Effect {
    SettleFirst,   // a settling step that moved a ball, first of the alternating pair
    SettleSecond,  // ... and the second
    ClearThree,    // a pass whose last run is three long; a bomb hitting a ball
    ClearFour,     // a pass whose last run is four long
    ClearFive,     // a pass whose last run is five or longer; a magic column's blast
};

// The one table of stored names: the resource ":/waves/<name>.wav" of each effect.
inline constexpr std::array<std::pair<Effect, std::string_view>, 5> EffectNames{{
    {Effect::SettleFirst, "WAVE1"},
    {Effect::SettleSecond, "WAVE2"},
    {Effect::ClearThree, "WAVE3"},
    {Effect::ClearFour, "WAVE4"},
    {Effect::ClearFive, "WAVE5"},
}};

constexpr std::string_view EffectName(Effect effect) {
    for (const auto& [e, name] : EffectNames)
        if (e == effect) return name;
    return {};
}

}  // namespace pelm
