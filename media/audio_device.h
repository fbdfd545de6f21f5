// The sound output of the game, open for as long as the object lives.
#pragma once

#include <functional>

namespace pelm {

// Opens SDL's audio and the mixer. A machine without a sound card or sound
// server still plays the game: the output then falls back to SDL's "dummy"
// driver, which consumes the sound in silence. Nothing is reported either way.
// One object at a time; make it before any effect or track is loaded and keep
// it for as long as they live.
class AudioDevice {
public:
    // Hands a task to the UI thread and returns at once (as MusicPlayer's).
    using Poster = std::function<void(std::function<void()>)>;

    // With a poster, the output sleeps while nothing sounds: SDL's audio
    // thread otherwise wakes for every buffer (43 times a second) to mix
    // silence. The players wake it before they start anything; the end of an
    // effect, reported on the audio thread, is posted to the UI thread, which
    // then lets it sleep again if nothing else plays. Without a poster the
    // output never sleeps.
    explicit AudioDevice(Poster poster = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The mixer is open (on a real device or on the silent stand-in).
    bool MixerOpen() const { return mixerOpen_; }
    // Sound actually reaches a device: false on the silent stand-in.
    bool RealSound() const { return realSound_; }

    // The output's buffer, in frames: short while the game runs, so that an
    // effect starts within a frame of the screen; long while nothing needs
    // that (the game paused or over, the music alone), so that the output
    // wakes a few times a second instead of dozens. The mixer's format is the
    // same for both: the game's own sounds at their rate, mono.
    static constexpr int kFrequency = 22050;
    static constexpr int kResponsiveFrames = 256;  // 11.6 ms
    static constexpr int kRelaxedFrames = 4096;    // 186 ms

    // UI thread. Whether effects must start at once (the game runs). A short
    // buffer is taken at once; the long one once no effect sounds (one that
    // ends later lets it come then). Each change of buffer reopens the
    // output: the music goes on from where it was (a wave file from the whole
    // second before), through the hooks below.
    void SetResponsive(bool responsive);
    bool Responsive() const { return responsive_; }
    // The buffer the output runs on now, in frames (0 while closed).
    int BufferFrames() const { return mixerOpen_ ? frames_ : 0; }

    // For the program's exit: halts all sound and leaves the sleeping audio
    // thread to the end of the process instead of waiting for it to drain
    // two buffers (up to 370 ms on the long one) before the window can go. Afterwards the
    // mixer counts as closed; call it last, once no player will start sound.
    void AbandonAtExit();

private:
    void Open();
    bool TryOpen();
    void Close();
    // Takes the buffer the state asks for, if the output may change now.
    void Settle();
    void Reopen(int frames);

    bool responsive_ = true;
    int frames_ = kResponsiveFrames;
    bool subsystemUp_ = false;
    bool mixerOpen_ = false;
    bool realSound_ = false;
};

// The mixer is open now (by an AudioDevice). SDL_mixer keeps some state
// across a close that makes channel and music calls unsafe or misleading
// while it is closed, so the players ask this first.
bool MixerIsOpen();

// UI thread. Wakes the sleeping output; the players call it before they
// start an effect or a track. Does nothing when it is awake or not open.
void WakeAudio();
// UI thread. Lets the output sleep when it may (an AudioDevice with a poster)
// and no effect and no track sounds.
void SleepAudioIfSilent();
// The output sleeps now.
bool AudioAsleep();

// UI thread. What sounds across a reopening of the output (the music): told
// just before the output closes and just after it is open again. One pair
// at a time; empty functions remove them.
void SetReopenHooks(std::function<void()> beforeClose, std::function<void()> afterOpen);

}  // namespace pelm
