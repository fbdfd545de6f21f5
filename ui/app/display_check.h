// Before Qt starts: is there a display server to show the window on? Qt
// aborts with a long plugin message when there is none; the game says it
// in one line instead.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pelm {

// `env` reads an environment variable (nullptr when unset). The message to
// print when neither Wayland nor X11 is reachable and no platform was chosen
// by hand (QT_QPA_PLATFORM); nothing when the window can be tried.
std::optional<std::string> MissingDisplay(const std::function<const char*(const char*)>& env);

}  // namespace pelm
