// The computer's game shown in the window ("Показать игру компьютера"): the
// master plays by itself on the window's playfield and preview, with its
// sounds, paced as a game is (the tick's interval, the steps' delays). When
// its game ends, a new one starts after a short pause with the next seed, so
// the demo goes on until the player comes back. Nothing of it reaches the
// game in play, the records or the files.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

#include "game/autoplay.h"
#include "game/host.h"
#include "ui/window/shown_game_relay.h"

namespace pelm {

// How the computer's games are played and paced: the master at level 1 at
// the game's own pace, unless the tests ask for quicker games.
struct DemoSetup {
    Strength strength = Strength::Master;
    int32_t startLevel = 1;
    uint32_t columnLimit = 0;        // a game stops after this many columns landed; 0: only at its end
    int pauseBetweenGamesMs = 3000;  // the ended game stays on the screen this long
    int speed = 1;                   // the clock events (not the pause) come this many times quicker
};

class DemoViewer : public QObject {
public:
    // `window` shows and sounds what the computer's game asks for; `changed`
    // is called after every clock event played and as a new game starts. The
    // first game is played with `seed`, each next one with the seed after.
    DemoViewer(const DemoSetup& setup, uint32_t seed, Host& window, std::function<void()> changed,
               QObject* parent = nullptr);
    ~DemoViewer() override;

    const GameState& State() const { return autoplay_->Played().State(); }
    const Autoplay& Playing() const { return *autoplay_; }
    // The seed of the game shown, and how many games the demo has started.
    uint32_t Seed() const { return seed_; }
    int GamesStarted() const { return gamesStarted_; }
    // The game shown has ended, and the next one waits for its pause.
    bool BetweenGames() const { return autoplay_->Over(); }

private:
    void StartGame();
    void Advance();
    void Schedule();

    DemoSetup setup_;
    uint32_t seed_;
    int gamesStarted_ = 0;
    ShownGameRelay relay_;
    std::unique_ptr<Autoplay> autoplay_;
    std::function<void()> changed_;
    QTimer timer_;
};

}  // namespace pelm
