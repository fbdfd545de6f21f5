// What the player can do to the game, whatever device it comes from (keys,
// the gamepad, the mouse): the one set of actions the rules take, and the
// lasting lowercase name of each (for key bindings and replays).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace pelm {

enum class Action : uint8_t {
    MoveLeft,     // the falling column one column left
    MoveRight,    // ... one column right
    Rotate,       // its three colours turn: the top one goes to the bottom
    StepDown,     // a quarter row down, as a tick does; it never lands the column
    TogglePause,  // pause, or go on
    Bomb,         // a bomb thrown at the cell (col, row) of the well
};

struct PlayerAction {
    Action action;
    int32_t col = 0;  // Bomb only: the cell, column from the left
    int32_t row = 0;  // ... and row from the top

    friend bool operator==(const PlayerAction&, const PlayerAction&) = default;
};

// The one table of names. A name, once given, never changes: stored
// bindings and replays refer to the actions by it.
inline constexpr std::array<std::pair<Action, std::string_view>, 6> ActionNames{{
    {Action::MoveLeft, "left"},
    {Action::MoveRight, "right"},
    {Action::Rotate, "rotate"},
    {Action::StepDown, "drop"},
    {Action::TogglePause, "pause"},
    {Action::Bomb, "bomb"},
}};

constexpr std::string_view ActionName(Action action) {
    for (const auto& [a, name] : ActionNames)
        if (a == action) return name;
    return {};
}

// The action of a name; nullopt for a name no action has.
constexpr std::optional<Action> ActionNamed(std::string_view name) {
    for (const auto& [a, n] : ActionNames)
        if (n == name) return a;
    return std::nullopt;
}

}  // namespace pelm
