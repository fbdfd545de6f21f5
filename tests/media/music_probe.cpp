// A helper run by the damaged-music tests in a process of its own, so that a
// decoder that crashes takes down this helper and not the test runner.
//   pelm_music_probe library <file>   the mixer alone: load, play, free
//   pelm_music_probe game <folder>    the game's player over the folder's tracks
//   pelm_music_probe game-fifo <folder>  the same, with b.wav turned into a
//                                     FIFO after the list was read
//   pelm_music_probe exit-while-playing <folder>  the program's exit with
//                                     music and an effect sounding
// Prints "refused" or "played" (library) or "done" (game) and exits 0; a
// crash shows as a signal to the parent, a hang as a timeout.
#include "media/audio_device.h"
#include "media/effects.h"
#include "media/music_player.h"
#include "media/playlist.h"

#include "tests/media/media_test_support.h"

#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Long enough for the decoder to work through a small damaged file.
constexpr auto kListen = 400ms;

int Library(const char* file) {
    pelm::AudioDevice device;
    if (!device.MixerOpen()) return 2;
    Mix_Music* music = Mix_LoadMUS(file);
    if (music == nullptr) {
        std::puts("refused");
        return 0;
    }
    if (Mix_PlayMusic(music, 0) == 0) {
        const auto until = Clock::now() + kListen;
        while (Mix_PlayingMusic() != 0 && Clock::now() < until) std::this_thread::sleep_for(5ms);
    }
    Mix_FreeMusic(music);
    std::puts("played");
    return 0;
}

int Game(const char* folder, bool fifo) {
    pelm::AudioDevice device;
    if (!device.MixerOpen()) return 2;
    pelm::test::UiQueue queue;
    pelm::MusicPlayer player(pelm::Playlist::FromFolder(folder), queue.Poster());
    if (fifo) {
        const std::filesystem::path b = std::filesystem::path(folder) / "b.wav";
        std::filesystem::remove(b);
        if (::mkfifo(b.c_str(), 0600) != 0) return 2;
    }
    // Start-up, then every end of track, as the window would run them.
    player.RestartFromFirst();
    const auto until = Clock::now() + 2 * kListen;
    while (Clock::now() < until) queue.RunNext(10ms);
    std::puts("done");
    return 0;
}

}  // namespace

// The program's exit while a track and an effect sound: the window's
// players and output, left to the process end as the program leaves them.
int ExitWhilePlaying(const std::filesystem::path& folder) {
    pelm::test::UiQueue queue;
    auto device = std::make_unique<pelm::AudioDevice>(queue.Poster());
    if (!device->MixerOpen()) return 2;
    auto effects = std::make_unique<pelm::EffectPlayer>();
    const auto wave = pelm::test::ToneWave(3000);
    if (!effects->Register(pelm::Effect::ClearThree, {wave.data(), wave.size()})) return 2;
    auto player = std::make_unique<pelm::MusicPlayer>(pelm::Playlist::FromFolder(folder), queue.Poster());
    player->RestartFromFirst();
    effects->Play(pelm::Effect::ClearThree);
    if (!player->Playing() || !effects->Playing()) return 3;
    device->AbandonAtExit();
    if (!pelm::AudioAsleep() || pelm::MixerIsOpen()) return 4;
    player.reset();
    effects.reset();
    device.reset();
    std::printf("done\n");
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (std::strcmp(argv[1], "library") == 0) return Library(argv[2]);
    if (std::strcmp(argv[1], "game") == 0) return Game(argv[2], false);
    if (std::strcmp(argv[1], "game-fifo") == 0) return Game(argv[2], true);
    if (std::strcmp(argv[1], "exit-while-playing") == 0) return ExitWhilePlaying(argv[2]);
    return 2;
}
