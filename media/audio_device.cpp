#include "media/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace pelm {

namespace {

// CD rate, stereo, 16-bit; a small buffer keeps an effect close to its event.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;

}  // namespace

bool MixerIsOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) > 0; }

AudioDevice::AudioDevice() {
    if (TryOpen()) {
        const char* driver = SDL_GetCurrentAudioDriver();
        realSound_ = driver != nullptr && std::strcmp(driver, "dummy") != 0 &&
                     std::strcmp(driver, "disk") != 0;
        return;
    }
    // No device: go on in silence. The override beats an SDL_AUDIODRIVER
    // variable that names a driver which cannot open here.
    Close();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!TryOpen()) Close();
    realSound_ = false;
}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::TryOpen() {
    // SDL would take SIGINT and SIGTERM for an event queue the game never
    // reads, and the game could then not be stopped: the window handles them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemUp_ = true;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkSize) != 0) return false;
    mixerOpen_ = true;
    return true;
}

void AudioDevice::Close() {
    if (mixerOpen_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        mixerOpen_ = false;
    }
    // Unloads the decoders that music files may have pulled in.
    Mix_Quit();
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
}

}  // namespace pelm
