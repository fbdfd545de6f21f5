#include "media/options.h"

#include "media/effects.h"
#include "media/music_player.h"
#include "storage/profile_file.h"

#include <algorithm>
#include <utility>

namespace pelm {

namespace {

constexpr const char* kSection = "options";
constexpr const char* kMusicKey = "music";
constexpr const char* kSoundKey = "sound";
constexpr const char* kEffectsVolumeKey = "effectsvolume";
constexpr const char* kMusicVolumeKey = "musicvolume";
constexpr const char* kPauseOnFocusLossKey = "pauseonfocusloss";
constexpr int kFullVolume = 128;  // SDL_mixer's MIX_MAX_VOLUME

int Volume(int value) { return std::clamp(value, 0, kFullVolume); }

}  // namespace

Switches ReadSwitches(const std::string& path) {
    const ProfileFile file(path);
    Switches switches;
    switches.music = file.ReadBool(kSection, kMusicKey, true);
    switches.sound = file.ReadBool(kSection, kSoundKey, true);
    switches.effectsVolume = Volume(file.ReadInteger(kSection, kEffectsVolumeKey, kFullVolume));
    switches.musicVolume = Volume(file.ReadInteger(kSection, kMusicVolumeKey, kFullVolume));
    switches.pauseOnFocusLoss = file.ReadBool(kSection, kPauseOnFocusLossKey, false);
    return switches;
}

OptionSwitches::OptionSwitches(std::string optionsPath, MusicPlayer& music, EffectPlayer& effects)
    : path_(std::move(optionsPath)), music_(music), effects_(effects) {}

void OptionSwitches::Load() {
    // A start-up read never stops the game: on any failure both stay on.
    try {
        switches_ = ReadSwitches(path_);
    } catch (...) {
        switches_ = Switches{};
    }
    effects_.SetEnabled(switches_.sound);
    effects_.SetVolume(switches_.effectsVolume);
    music_.SetVolume(switches_.musicVolume);
}

void OptionSwitches::MusicClick() {
    ProfileFile file(path_);
    if (switches_.music) {
        switches_.music = false;
        file.WriteBool(kSection, kMusicKey, false);
        music_.Stop();
    } else {
        switches_.music = true;
        file.WriteBool(kSection, kMusicKey, true);
        music_.RestartFromFirst();
    }
}

void OptionSwitches::SoundClick() {
    switches_.sound = !switches_.sound;
    // What is heard follows the tick shown, even when the store below fails.
    effects_.SetEnabled(switches_.sound);
    ProfileFile file(path_);
    file.WriteBool(kSection, kSoundKey, switches_.sound);
}

void OptionSwitches::SetEffectsVolume(int volume) {
    switches_.effectsVolume = Volume(volume);
    effects_.SetVolume(switches_.effectsVolume);
    ProfileFile file(path_);
    file.WriteInteger(kSection, kEffectsVolumeKey, switches_.effectsVolume);
}

void OptionSwitches::SetMusicVolume(int volume) {
    switches_.musicVolume = Volume(volume);
    music_.SetVolume(switches_.musicVolume);
    ProfileFile file(path_);
    file.WriteInteger(kSection, kMusicVolumeKey, switches_.musicVolume);
}

void OptionSwitches::SetPauseOnFocusLoss(bool on) {
    switches_.pauseOnFocusLoss = on;
    ProfileFile file(path_);
    file.WriteBool(kSection, kPauseOnFocusLossKey, on);
}

}  // namespace pelm
