// The host of a game shown over the game in play (a replay watched, the
// computer's game): only its playfield, its preview and its sounds reach the
// window; the window's timer, steps, cursor and records stay with the game in
// play, and the shown game's end enters no record and writes no replay.
#pragma once

#include "game/silent_host.h"

namespace pelm {

class ShownGameRelay : public SilentHost {
public:
    explicit ShownGameRelay(Host& window) : window_(window) {}
    void PaintField() override { window_.PaintField(); }
    void PaintPreview() override { window_.PaintPreview(); }
    void PlayEffect(Effect effect) override { window_.PlayEffect(effect); }

private:
    Host& window_;
};

}  // namespace pelm
