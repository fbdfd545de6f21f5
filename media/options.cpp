#include "media/options.h"

#include "media/effects.h"
#include "media/music_player.h"
#include "storage/profile_file.h"
#include "storage/stored_keys.h"

#include <utility>

namespace pelm {

namespace {

constexpr stored::BoolKey kMusic = stored::MusicSwitch;
constexpr stored::BoolKey kSound = stored::SoundSwitch;

}  // namespace

Switches ReadSwitches(const std::string& path) {
    const ProfileFile file(path);
    Switches switches;
    switches.music = file.ReadBool(kMusic.section, kMusic.key, kMusic.fallback);
    switches.sound = file.ReadBool(kSound.section, kSound.key, kSound.fallback);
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

}  // namespace pelm
