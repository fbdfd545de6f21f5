#include "media/music_player.h"

#include "media/audio_device.h"
#include "media/mixer_library.h"
#include "media/sdl_library.h"
#include "media/wave_header_check.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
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

// The decoder the mixer's own file loader picks by the name's extension;
// MUS_NONE lets it look at the first bytes, as it does for any other name.
Mix_MusicType TypeByExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (ext == "wav") return MUS_WAV;
    if (ext == "mid" || ext == "midi" || ext == "kar") return MUS_MID;
    if (ext == "ogg") return MUS_OGG;
    if (ext == "opus") return MUS_OPUS;
    if (ext == "flac") return MUS_FLAC;
    if (ext == "mpg" || ext == "mpeg" || ext == "mp3" || ext == "mad") return MUS_MP3;
    return MUS_NONE;
}

// Opens a track for the mixer, or nothing. Only a regular file is opened for
// reading (a FIFO or a device in the folder would block or never end), and a
// file for the wave decoder only when its header is one the decoder survives.
// The mixer reads from the same descriptor that was checked.
Mix_Music* LoadTrack(const MixerLibrary& mixer, const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    const ByteReader read = [fd](std::uint64_t offset, std::span<std::byte> into) -> std::size_t {
        std::size_t got = 0;
        while (got < into.size()) {
            const ssize_t n = ::pread(fd, into.data() + got, into.size() - got, static_cast<off_t>(offset + got));
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        return got;
    };
    const auto size = static_cast<std::uint64_t>(info.st_size);
    std::array<std::byte, 12> head{};
    const std::size_t headSize = read(0, head);
    const std::string name = path.filename().string();
    if (GoesToWaveDecoder(name, std::span(head.data(), headSize)) && !CheckWaveHeader(read, size).Passed()) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* source = LoadedSdl()->RWFromFP(stream, SDL_TRUE);
    if (source == nullptr) {
        std::fclose(stream);
        return nullptr;
    }
    return mixer.LoadMUSType_RW(source, TypeByExtension(name), 1);  // frees the source, even on failure
}

}  // namespace

// A track exists only once the library has loaded.
void MusicPlayer::MusicDeleter::operator()(_Mix_Music* music) const { LoadedMixer()->FreeMusic(music); }

MusicPlayer::MusicPlayer(Playlist files, Poster poster)
    : files_(std::move(files)), poster_(std::move(poster)), link_(std::make_shared<Link>(Link{this})) {
    {
        std::lock_guard lock(activeMutex);
        if (activePlayer != nullptr) throw std::logic_error("a music player already exists");
        activePlayer = this;
    }
    // The mixer's end-of-track hook is set with each play (PlayTrack): the
    // mixer's library loads only when the output opens, after the window's
    // first frame.
}

MusicPlayer::~MusicPlayer() {
    {
        std::lock_guard lock(activeMutex);
        activePlayer = nullptr;
    }
    if (const MixerLibrary* mixer = LoadedMixer()) mixer->HookMusicFinished(nullptr);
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
    // However the call ends, a track that is not sounding leaves the output
    // free to sleep.
    struct SleepAfter {
        ~SleepAfter() { SleepAudioIfSilent(); }
    } sleepAfter;
    try {
        // 1. The file name: an index outside the list fails before anything
        //    is touched.
        const std::optional<std::filesystem::path> path = files_.PathAt(index);
        if (!path) return;
        // 2. Open: closes the track that was open, then opens the new one.
        CloseTrack();
        // Without an open mixer a file would be decoded for a stale output
        // format (SDL_mixer keeps the last one): count it as a failed open.
        const MixerLibrary* mixer = OpenMixer();
        if (mixer == nullptr) return;
        Mix_Music* music = LoadTrack(*mixer, *path);
        if (music == nullptr) return;
        music_.reset(music);
        openName_ = files_.Names()[static_cast<std::size_t>(index)];
        // 3. Play, with the end-of-track notice. The number is taken first,
        //    as a very short track may end before Mix_PlayMusic returns.
        currentPlay_ = ++lastPlay_;
        WakeAudio();
        mixer->HookMusicFinished(&MusicPlayer::OnMixerFinished);
        mixer->VolumeMusic(volume_);
        mixer->PlayMusic(music, 0);
    } catch (...) {
        // A failed track is silence, never an error.
    }
}

void MusicPlayer::RestartFromFirst() noexcept {
    trackIndex_ = 0;
    PlayTrack(0);
}

void MusicPlayer::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, MIX_MAX_VOLUME);
    if (const MixerLibrary* mixer = OpenMixer()) mixer->VolumeMusic(volume_);
}

void MusicPlayer::Stop() {
    if (!music_) throw std::runtime_error("No MCI device open");
    currentPlay_ = 0;
    LoadedMixer()->HaltMusic();  // a track is open: the library has loaded
    SleepAudioIfSilent();
}

std::optional<std::string> MusicPlayer::OpenTrack() const { return openName_; }

bool MusicPlayer::Playing() const { return music_ && LoadedMixer()->PlayingMusic() != 0; }

void MusicPlayer::CloseTrack() {
    currentPlay_ = 0;
    if (music_) {
        LoadedMixer()->HaltMusic();
        music_.reset();
    }
    openName_.reset();
}

}  // namespace pelm
