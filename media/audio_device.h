// The sound output of the game, open for as long as the object lives.
#pragma once

namespace pelm {

// Opens SDL's audio and the mixer. A machine without a sound card or sound
// server still plays the game: the output then falls back to SDL's "dummy"
// driver, which consumes the sound in silence. Nothing is reported either way.
// One object at a time; make it before any effect or track is loaded and keep
// it for as long as they live.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The mixer is open (on a real device or on the silent stand-in).
    bool MixerOpen() const { return mixerOpen_; }
    // Sound actually reaches a device: false on the silent stand-in.
    bool RealSound() const { return realSound_; }

private:
    bool TryOpen();
    void Close();

    bool subsystemUp_ = false;
    bool mixerOpen_ = false;
    bool realSound_ = false;
};

// The mixer is open now (by an AudioDevice). SDL_mixer keeps some state
// across a close that makes channel and music calls unsafe or misleading
// while it is closed, so the players ask this first.
bool MixerIsOpen();

}  // namespace pelm
