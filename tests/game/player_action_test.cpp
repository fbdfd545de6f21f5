// The player's actions keep their names: stored bindings and replays refer
// to them by these words.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/player_action.h"

namespace pelm {
namespace {

TEST(PlayerAction, EveryActionHasItsOwnLastingName) {
    const std::pair<Action, const char*> cases[] = {
        {Action::MoveLeft, "left"}, {Action::MoveRight, "right"},   {Action::Rotate, "rotate"},
        {Action::StepDown, "drop"}, {Action::TogglePause, "pause"}, {Action::Bomb, "bomb"},
    };
    std::set<std::string> names;
    for (const auto& [action, name] : cases) {
        EXPECT_EQ(ActionName(action), name);
        EXPECT_EQ(ActionNamed(name), action) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), ActionNames.size()) << "one name per action, each once";
    for (const char* stranger : {"", "Left", "up", "down", " pause", "bombs"})
        EXPECT_EQ(ActionNamed(stranger), std::nullopt) << '"' << stranger << '"';
}

}  // namespace
}  // namespace pelm
