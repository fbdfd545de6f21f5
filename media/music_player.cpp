#include "media/music_player.h"

#include "media/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <stdexcept>
#include <utility>

namespace pelm {

struct MusicPlayer::Link {
    MusicPlayer* player;
};

namespace {

// The mixer's end-of-track hook is one plain function for the whole process;
// it finds the player through this. The hook runs with the mixer's audio lock
// held, so nothing may take the audio lock while holding this mutex.
std::mutex activeMutex;
MusicPlayer* activePlayer = nullptr;

}  // namespace

void MusicPlayer::MusicDeleter::operator()(_Mix_Music* music) const { Mix_FreeMusic(music); }

MusicPlayer::MusicPlayer(Playlist files, Poster poster)
    : files_(std::move(files)), poster_(std::move(poster)), link_(std::make_shared<Link>(Link{this})) {
    {
        std::lock_guard lock(activeMutex);
        if (activePlayer != nullptr) throw std::logic_error("a music player already exists");
        activePlayer = this;
    }
    Mix_HookMusicFinished(&MusicPlayer::OnMixerFinished);
}

MusicPlayer::~MusicPlayer() {
    {
        std::lock_guard lock(activeMutex);
        activePlayer = nullptr;
    }
    Mix_HookMusicFinished(nullptr);
    CloseTrack();
}

void MusicPlayer::OnMixerFinished() {
    // Audio thread (or inside Mix_HaltMusic): note which play ended and let
    // the UI thread decide. Nothing is freed or started here.
    std::lock_guard lock(activeMutex);
    if (activePlayer == nullptr || !activePlayer->poster_) return;
    const std::uint64_t play = activePlayer->currentPlay_.load();
    if (play == 0) return;  // halted by Stop or a close: no end
    std::weak_ptr<Link> link = activePlayer->link_;
    activePlayer->poster_([link, play] {
        if (const auto alive = link.lock()) alive->player->PlayerNotify(play);
    });
}

void MusicPlayer::PlayerNotify(std::uint64_t play) {
    // Only the play still current has run to its end; a stopped or replaced
    // one bumped the number before its notice arrived.
    if (play == 0 || play != currentPlay_.load() || !music_) return;
    ++trackIndex_;
    if (trackIndex_ == static_cast<long long>(files_.Count())) trackIndex_ = 0;
    PlayTrack(trackIndex_);
}

void MusicPlayer::PlayTrack(long long index) noexcept {
    try {
        // 1. The file name: an index outside the list fails before anything
        //    is touched.
        const std::optional<std::filesystem::path> path = files_.PathAt(index);
        if (!path) return;
        // 2. Open: closes the track that was open, then opens the new one.
        CloseTrack();
        // Without an open mixer a file would be decoded for a stale output
        // format (SDL_mixer keeps the last one): count it as a failed open.
        if (!MixerIsOpen()) return;
        Mix_Music* music = Mix_LoadMUS(path->string().c_str());
        if (music == nullptr) return;
        music_.reset(music);
        openName_ = files_.Names()[static_cast<std::size_t>(index)];
        // 3. Play, with the end-of-track notice. The number is taken first,
        //    as a very short track may end before Mix_PlayMusic returns.
        currentPlay_ = ++lastPlay_;
        Mix_PlayMusic(music, 0);
    } catch (...) {
        // A failed track is silence, never an error.
    }
}

void MusicPlayer::RestartFromFirst() noexcept {
    trackIndex_ = 0;
    PlayTrack(0);
}

void MusicPlayer::Stop() {
    if (!music_) throw std::runtime_error("No MCI device open");
    currentPlay_ = 0;
    Mix_HaltMusic();
}

std::optional<std::string> MusicPlayer::OpenTrack() const { return openName_; }

bool MusicPlayer::Playing() const { return music_ && Mix_PlayingMusic() != 0; }

void MusicPlayer::CloseTrack() {
    currentPlay_ = 0;
    if (music_) {
        Mix_HaltMusic();
        music_.reset();
    }
    openName_.reset();
}

}  // namespace pelm
