/*
 * Couples the stored options to the two players by two routes. The sound switch and both volumes
 * travel through the listener that the constructor registers with the store, while the music
 * switch is acted on in Set alone. A music change made directly through Store() therefore neither
 * starts nor stops a track.
 */
#include "media/options.h"

#include "media/effects.h"
#include "media/music_player.h"

#include <utility>

namespace pelm {

Switches ReadSwitches(const std::string& path) {
    OptionStore store(path);
    store.Load();
    Switches switches;
    switches.music = store.Get<bool>(Option::Music);
    switches.sound = store.Get<bool>(Option::Sound);
    switches.effectsVolume = store.Get<int>(Option::EffectsVolume);
    switches.musicVolume = store.Get<int>(Option::MusicVolume);
    switches.pauseOnFocusLoss = store.Get<bool>(Option::PauseOnFocusLoss);
    return switches;
}

OptionSwitches::OptionSwitches(std::string optionsPath, MusicPlayer& music, EffectPlayer& effects)
    : store_(std::move(optionsPath)), music_(music), effects_(effects) {
    // What is heard follows the choice shown, even when storing it fails.
    store_.OnChange([this](Option option) {
        if (option == Option::Sound) effects_.SetEnabled(Sound());
        if (option == Option::EffectsVolume) effects_.SetVolume(store_.Get<int>(option));
        if (option == Option::MusicVolume) music_.SetVolume(store_.Get<int>(option));
    });
}

void OptionSwitches::Load() {
    store_.Load();
    // Hands over all three values whatever the file held, so the players start from the store's
    // values and not from their own.
    effects_.SetEnabled(Sound());
    effects_.SetVolume(store_.Get<int>(Option::EffectsVolume));
    music_.SetVolume(store_.Get<int>(Option::MusicVolume));
}

void OptionSwitches::Set(Option option, const OptionValue& value) {
    if (option != Option::Music) {
        store_.Set(option, value);
        return;
    }
    // Taken before the store changes, since Music() gives the new value afterwards. Without it,
    // "on" set twice would throw a playing track back to the first.
    const bool wasOn = Music();
    store_.Set(option, value);
    if (Music() == wasOn) return;
    if (Music())
        music_.RestartFromFirst();
    else
        music_.Stop();
}

}  // namespace pelm
