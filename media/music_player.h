// Background music: the playlist's tracks one after another, round and round.
#pragma once

#include "media/playlist.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct _Mix_Music;

namespace pelm {

class MusicPlayer {
public:
    // Hands a task to the UI thread and returns at once. The mixer's
    // end-of-track notice comes on the audio thread; the player posts its
    // reaction through this so that all its state changes on the UI thread.
    using Poster = std::function<void(std::function<void()>)>;

    // One player at a time (the mixer has one music stream and one
    // end-of-track hook). Tracks play only while an AudioDevice is open.
    MusicPlayer(Playlist files, Poster poster);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Closes the open track, opens entry `index` and starts it. Any failure
    // (index outside the list, a file that does not open or play) ends the
    // call silently and leaves things as the failing step left them: with no
    // track open after a failed open. Does not change TrackIndex.
    void PlayTrack(long long index) noexcept;

    // TrackIndex := 0 and PlayTrack(0): start-up, a new game, music on.
    void RestartFromFirst() noexcept;

    // Stops the open track; it stays open and TrackIndex stays. Throws
    // std::runtime_error("No MCI device open") when no track is open.
    void Stop();

    // The music's loudness, 0 (silent) to 128 (full, MIX_MAX_VOLUME); outside
    // values are brought to the nearest end. Applies to the track playing.
    void SetVolume(int volume);
    int Volume() const { return volume_; }

    // The playlist position of the track that plays or played last.
    long long TrackIndex() const { return trackIndex_; }
    const Playlist& Files() const { return files_; }

    // The name of the open track (open: playing, stopped or played out).
    std::optional<std::string> OpenTrack() const;
    // A track is sounding now.
    bool Playing() const;

private:
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    struct Link;

    static void OnMixerFinished();
    // On the UI thread: the play numbered `play` has ended. If it was the
    // play in progress, it ran to its end: the next track follows.
    void PlayerNotify(std::uint64_t play);
    void CloseTrack();

    Playlist files_;
    Poster poster_;
    std::unique_ptr<_Mix_Music, MusicDeleter> music_;
    std::optional<std::string> openName_;
    long long trackIndex_ = 0;
    int volume_ = 128;
    // The number of the play in progress, 0 when a stop or a close has ended
    // it. The mixer's hook fires for a natural end and for a halt alike; a
    // halt clears the number first, so its notice, and a natural end's notice
    // that arrives after a stop or a replacement, is known as stale.
    std::atomic<std::uint64_t> currentPlay_{0};
    std::uint64_t lastPlay_ = 0;
    // Outlives the player for tasks still queued on the UI thread.
    std::shared_ptr<Link> link_;
};

}  // namespace pelm
