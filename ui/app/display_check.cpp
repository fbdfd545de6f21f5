/*
 * Judges by three environment variables alone and contacts no server, so a DISPLAY that names a
 * dead one still passes.
 */
#include "ui/app/display_check.h"

namespace pelm {

std::optional<std::string> MissingDisplay(const std::function<const char*(const char*)>& env) {
    const auto set = [&env](const char* name) {
        const char* value = env(name);
        // Empty counts as unset: with DISPLAY="" and the other two absent, the message is
        // returned.
        return value != nullptr && *value != '\0';
    };
    if (set("QT_QPA_PLATFORM") || set("WAYLAND_DISPLAY") || set("DISPLAY")) return std::nullopt;
    return "pelm-balls: no display to open the window on: neither Wayland (WAYLAND_DISPLAY) nor X11 (DISPLAY) is set";
}

}  // namespace pelm
