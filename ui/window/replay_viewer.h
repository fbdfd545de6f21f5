// A replay watched in the window: the recorded game plays itself on the
// window's playfield and preview, with its sounds, paced as the game was
// (the tick's interval, the steps' delays) at a speed from x1/2 to x8. It can
// be paused and stepped one clock event at a time; it stops at its end.
// The game in play stays as it is underneath.
#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

#include "game/host.h"
#include "game/replay_player.h"
#include "ui/window/shown_game_relay.h"

namespace pelm {

class ReplayViewer : public QObject {
public:
    // `window` shows and sounds what the replay asks for; `changed` is
    // called after every clock event played (to refresh the counters and the bar).
    ReplayViewer(Replay replay, Host& window, std::function<void()> changed, QObject* parent = nullptr);
    ~ReplayViewer() override;

    const GameState& State() const { return player_->Played().State(); }
    const ReplayPlayer& Player() const { return *player_; }

    bool Paused() const { return paused_; }
    void SetPaused(bool paused);
    // One clock event now; the replay stays paused.
    void Step();
    // The speeds x1/2, x1, x2, x4, x8.
    void Faster();
    void Slower();
    double Speed() const;
    // How far it has played, 0 .. 1.
    double Progress() const;

private:
    void Advance();
    void Schedule();

    ShownGameRelay relay_;
    std::unique_ptr<ReplayPlayer> player_;
    std::function<void()> changed_;
    QTimer timer_;
    bool paused_ = false;
    int speed_ = 1;  // index into the speeds
};

}  // namespace pelm
