#include "media/options.h"

#include "media/effects.h"
#include "media/music_player.h"
#include "storage/profile_file.h"

#include <utility>

namespace pelm {

namespace {

constexpr const char* kSection = "options";
constexpr const char* kMusicKey = "music";
constexpr const char* kSoundKey = "sound";

}  // namespace

Switches ReadSwitches(const std::string& path) {
    const ProfileFile file(path);
    Switches switches;
    switches.music = file.ReadBool(kSection, kMusicKey, true);
    switches.sound = file.ReadBool(kSection, kSoundKey, true);
    return switches;
}

int ReadChoice(const std::string& path, const char* key, int count) {
    try {
        const int32_t value = ProfileFile(path).ReadInteger(kSection, key, 0);
        return value >= 0 && value < count ? value : 0;
    } catch (...) {
        return 0;
    }
}

void WriteChoice(const std::string& path, const char* key, int value) {
    ProfileFile(path).WriteInteger(kSection, key, value);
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

}  // namespace pelm
