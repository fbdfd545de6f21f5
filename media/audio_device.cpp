#include "media/audio_device.h"

#include "media/effect_output.h"
#include "media/mixer_library.h"
#include "media/sdl_library.h"

#include <SDL.h>

#include <cstring>

namespace pelm {

namespace {

// Sleeping holds the device's mixing lock on the UI thread: SDL's audio
// thread then blocks on it at its next buffer and stays blocked, with no
// timer and no wake-up, until the lock is let go. The lock is recursive, so
// the UI thread's own mixer calls go on working meanwhile; no other thread
// calls the mixer. All of this state is used on the UI thread only.
struct Gate {
    SDL_AudioDeviceID device = 0;  // 0: the output never sleeps
    bool asleep = false;
    bool abandoned = false;
    AudioDevice::Poster poster;
};
Gate gate;

// SDL_mixer does not say which device it opened; it is the one open device
// that the effects' own output is not.
SDL_AudioDeviceID OpenDevice() {
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id)
        if (id != EffectOutputDevice() && LoadedSdl()->GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
}

// Audio thread (or inside a halt): an effect ended, on either output.
void OnEffectEnded() {
    if (gate.poster) gate.poster([] { SleepAudioIfSilent(); });
}
void OnChannelFinished(int) { OnEffectEnded(); }

// SDL's silent and file drivers give one device only; a driver that gives
// one in some other way is found by trying (TryOpen).
bool OneDeviceDriver(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
}

void Unpark() {
    if (!gate.asleep) return;
    gate.asleep = false;
    LoadedSdl()->UnlockAudioDevice(gate.device);
}

}  // namespace

const MixerLibrary* OpenMixer() {
    const MixerLibrary* mixer = LoadedMixer();
    if (mixer == nullptr || gate.abandoned || mixer->QuerySpec(nullptr, nullptr, nullptr) <= 0) return nullptr;
    return mixer;
}

bool MixerIsOpen() { return OpenMixer() != nullptr; }

void WakeAudio() { Unpark(); }

void SleepAudioIfSilent() {
    if (gate.device == 0 || gate.asleep) return;
    const MixerLibrary* mixer = OpenMixer();
    if (mixer == nullptr || mixer->Playing(-1) != 0 || mixer->PlayingMusic() != 0) return;
    LoadedSdl()->LockAudioDevice(gate.device);
    gate.asleep = true;
}

bool AudioAsleep() { return gate.asleep && (!EffectOutputOpen() || EffectOutputResting()); }

AudioDevice::AudioDevice(Poster poster) {
    Open();
    if (!mixerOpen_ || !poster) return;
    gate.device = OpenDevice();
    if (gate.device == 0) return;
    gate.poster = std::move(poster);
    LoadedMixer()->ChannelFinished(&OnChannelFinished);
    SleepAudioIfSilent();
}

bool AudioDevice::TwoOutputs() const { return EffectOutputOpen(); }

void AudioDevice::Open() {
    // Without the libraries there is no mixer to open, on any driver.
    if (LoadSdl() == nullptr || LoadMixer() == nullptr) return;
    if (TryOpen(true) || TryOpen(false)) {
        const char* driver = LoadedSdl()->GetCurrentAudioDriver();
        realSound_ = driver != nullptr && !OneDeviceDriver(driver);
        return;
    }
    // No device: go on in silence. The override beats an SDL_AUDIODRIVER
    // variable that names a driver which cannot open here.
    Close();
    LoadedSdl()->SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!TryOpen(false)) Close();
    realSound_ = false;
}

AudioDevice::~AudioDevice() {
    if (gate.abandoned) return;  // the process ends with the thread asleep
    Close();
}

void AudioDevice::AbandonAtExit() {
    if (!mixerOpen_ || gate.device == 0) return;
    const MixerLibrary& mixer = *LoadedMixer();
    mixer.ChannelFinished(nullptr);
    mixer.HaltChannel(-1);
    mixer.HaltMusic();
    SleepAudioIfSilent();
    if (!gate.asleep) return;
    AbandonEffectOutput();
    gate.abandoned = true;
}

bool AudioDevice::TryOpen(bool twoOutputs) {
    // SDL would take SIGINT and SIGTERM for an event queue the game never
    // reads, and the game could then not be stopped: the window handles them.
    const SdlLibrary& sdl = *LoadedSdl();
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!subsystemUp_) {
        if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystemUp_ = true;
    }
    // The effects' output first: on a driver with one device only it takes
    // that device, and the mixer's open below then fails at once ("already
    // open"), where a mixer opened first would have to be closed again and
    // that waits for its thread's long buffer. Not tried where the driver is
    // known to give one: the close costs some 33 ms on the silent driver.
    if (twoOutputs && OneDeviceDriver(sdl.GetCurrentAudioDriver())) return false;
    if (twoOutputs && !OpenEffectOutput(kFrequency, kChannels, kEffectBufferFrames, kEffectRest, &OnEffectEnded))
        return false;
    // No change allowed: the mixer keeps this format and SDL converts for a
    // device that wants another.
    if (LoadedMixer()->OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels,
                                       twoOutputs ? kMusicBufferFrames : kBufferFrames, nullptr, 0) != 0) {
        CloseEffectOutput();
        return false;
    }
    mixerOpen_ = true;
    return true;
}

void AudioDevice::Close() {
    const MixerLibrary* mixer = LoadedMixer();
    if (mixer == nullptr) return;  // it never loaded: nothing was opened
    if (gate.device != 0) {
        // The audio thread must run again to see that it is to end.
        mixer->ChannelFinished(nullptr);
        Unpark();
        gate = Gate{};
    }
    // The effects' output goes before the mixer's: its effect's samples
    // belong to the mixer's chunks.
    CloseEffectOutput();
    if (mixerOpen_) {
        mixer->HaltChannel(-1);
        mixer->HaltMusic();
        mixer->CloseAudio();
        mixerOpen_ = false;
    }
    // Unloads the decoders that music files may have pulled in.
    mixer->Quit();
    if (subsystemUp_) {
        LoadedSdl()->QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
}

}  // namespace pelm
