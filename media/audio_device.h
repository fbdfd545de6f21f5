// The sound output of the game, open for as long as the object lives.
#pragma once

#include <chrono>
#include <functional>

namespace pelm {

struct MixerLibrary;

// Loads the mixer's library (the first time) and opens SDL's audio and the
// mixer. A machine without a sound card or sound server still plays the
// game: the output then falls back to SDL's "dummy" driver, which consumes
// the sound in silence, and nothing is reported. A machine without the
// mixer's library plays in silence too, with the mixer closed; the load
// says why once on stderr.
// One object at a time; make it before any effect or track is loaded and keep
// it for as long as they live.
class AudioDevice {
public:
    // Hands a task to the UI thread and returns at once (as MusicPlayer's).
    using Poster = std::function<void(std::function<void()>)>;

    // With a poster, the mixer's output sleeps while nothing sounds on it:
    // SDL's audio thread otherwise wakes for every buffer (43 times a second
    // on one output) to mix silence. The effects' own output rests by itself. The players wake it before they start anything; the end of an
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
    // The effects have an output of their own (media/effect_output.h) beside
    // the mixer's, which then plays the music alone with a long buffer.
    // False where the driver gives one device only (the silent stand-in
    // among them): the effects then play on the mixer's channel, as music's
    // neighbours, with the short buffer.
    bool TwoOutputs() const;

    // The output's format. The rate of the game's own music and of its higher
    // effects (the 11 kHz ones are doubled once, when they are loaded), so
    // they play as they are and the effects take a few hundred kB; two
    // channels, so that a player's stereo track keeps its sides (the game's
    // own mono sounds go to both); 16 bits. A player's 44.1 kHz track loses
    // what lies above 11 kHz, its top octave. SDL converts for a device that
    // wants another format.
    static constexpr int kFrequency = 22050;
    static constexpr int kChannels = 2;
    // One output for all: its buffer keeps an effect within 23 ms of its
    // event.
    static constexpr int kBufferFrames = 512;
    // Two outputs: the effects' buffer keeps an effect within 12 ms, less
    // than a frame; the music's wakes its thread about 3 times a second (6
    // on PulseAudio), and a track starts, stops or changes its volume up to
    // 372 ms late. The effects' output rests (closes) once no effect has
    // sounded for a second (media/effect_output.h).
    static constexpr int kEffectBufferFrames = 256;
    static constexpr int kMusicBufferFrames = 8192;
    static constexpr std::chrono::milliseconds kEffectRest{1000};

    // For the program's exit: halts all sound and leaves the sleeping audio
    // thread to the end of the process instead of waiting for it to drain
    // two buffers (about 50 ms) before the window can go. Afterwards the
    // mixer counts as closed; call it last, once no player will start sound.
    void AbandonAtExit();

private:
    void Open();
    bool TryOpen(bool twoOutputs);
    void Close();

    bool subsystemUp_ = false;
    bool mixerOpen_ = false;
    bool realSound_ = false;
};

// The mixer is open now (by an AudioDevice). SDL_mixer keeps some state
// across a close that makes channel and music calls unsafe or misleading
// while it is closed, so the players ask this first. Never loads the
// mixer's library: before an AudioDevice has loaded it, the mixer is closed.
bool MixerIsOpen();
// The mixer's functions while it is open, else nullptr (as MixerIsOpen).
const MixerLibrary* OpenMixer();

// UI thread. Wakes the mixer's sleeping output; the players call it before
// they start a track, or an effect when the effects have no output of their
// own (that one opens again as an effect starts). Does nothing when it is
// awake or not open.
void WakeAudio();
// UI thread. Lets the mixer's output sleep when it may (an AudioDevice with
// a poster) and nothing sounds on it.
void SleepAudioIfSilent();
// Every output sleeps now: the mixer's, and the effects' own one rests
// (which it does a second after its last effect).
bool AudioAsleep();

}  // namespace pelm
