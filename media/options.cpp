#include "media/options.h"

#include "media/effects.h"
#include "media/music_player.h"
#include "storage/profile_file.h"
#include "storage/stored_keys.h"

#include <algorithm>
#include <utility>

namespace pelm {

namespace {

constexpr stored::BoolKey kMusic = stored::MusicSwitch;
constexpr stored::BoolKey kSound = stored::SoundSwitch;
constexpr int kFullVolume = stored::EffectsVolume.fallback;  // SDL_mixer's MIX_MAX_VOLUME

int Volume(int value) { return std::clamp(value, 0, kFullVolume); }

}  // namespace

Switches ReadSwitches(const std::string& path) {
    const ProfileFile file(path);
    Switches switches;
    switches.music = file.ReadBool(kMusic.section, kMusic.key, kMusic.fallback);
    switches.sound = file.ReadBool(kSound.section, kSound.key, kSound.fallback);
    switches.effectsVolume = Volume(
        file.ReadInteger(stored::EffectsVolume.section, stored::EffectsVolume.key, stored::EffectsVolume.fallback));
    switches.musicVolume =
        Volume(file.ReadInteger(stored::MusicVolume.section, stored::MusicVolume.key, stored::MusicVolume.fallback));
    switches.pauseOnFocusLoss = file.ReadBool(stored::PauseOnFocusLoss.section, stored::PauseOnFocusLoss.key,
                                              stored::PauseOnFocusLoss.fallback);
    return switches;
}

int ReadChoice(const std::string& path, const stored::IntKey& key, int count) {
    try {
        const int32_t value = ProfileFile(path).ReadInteger(key.section, key.key, key.fallback);
        return value >= 0 && value < count ? value : key.fallback;
    } catch (...) {
        return key.fallback;
    }
}

void WriteChoice(const std::string& path, const stored::IntKey& key, int value) {
    ProfileFile(path).WriteInteger(key.section, key.key, value);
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
        file.WriteBool(kMusic.section, kMusic.key, false);
        music_.Stop();
    } else {
        switches_.music = true;
        file.WriteBool(kMusic.section, kMusic.key, true);
        music_.RestartFromFirst();
    }
}

void OptionSwitches::SoundClick() {
    switches_.sound = !switches_.sound;
    // What is heard follows the tick shown, even when the store below fails.
    effects_.SetEnabled(switches_.sound);
    ProfileFile file(path_);
    file.WriteBool(kSound.section, kSound.key, switches_.sound);
}

void OptionSwitches::SetEffectsVolume(int volume) {
    switches_.effectsVolume = Volume(volume);
    effects_.SetVolume(switches_.effectsVolume);
    ProfileFile file(path_);
    file.WriteInteger(stored::EffectsVolume.section, stored::EffectsVolume.key, switches_.effectsVolume);
}

void OptionSwitches::SetMusicVolume(int volume) {
    switches_.musicVolume = Volume(volume);
    music_.SetVolume(switches_.musicVolume);
    ProfileFile file(path_);
    file.WriteInteger(stored::MusicVolume.section, stored::MusicVolume.key, switches_.musicVolume);
}

void OptionSwitches::SetPauseOnFocusLoss(bool on) {
    switches_.pauseOnFocusLoss = on;
    ProfileFile file(path_);
    file.WriteBool(stored::PauseOnFocusLoss.section, stored::PauseOnFocusLoss.key, on);
}

}  // namespace pelm
