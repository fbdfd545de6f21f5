// The options as the sound hears them: the store of every option
// (storage/option_store.h) with the players following the sound switch, the
// two volumes and the music switch.
#pragma once

#include <string>

#include "storage/option_store.h"

namespace pelm {

class EffectPlayer;
class MusicPlayer;

// The sound options as stored, for a look at the file.
struct Switches {
    bool music = true;
    bool sound = true;
    int effectsVolume = 128;  // the mixer's 0..128
    int musicVolume = 128;
    bool pauseOnFocusLoss = false;
};

// The options of the file at `path`, read as the table says (a missing or
// bad value reads as its default). Never throws for a bad or missing file.
Switches ReadSwitches(const std::string& path);

// Every option, as the player changes it. The effects follow the sound
// switch and their volume, the music its volume, as each changes (also when
// storing the change then fails); the music switch starts or stops the music
// once it is stored.
class OptionSwitches {
public:
    // `optionsPath`: the full path of options.ini. The players must outlive
    // this object.
    OptionSwitches(std::string optionsPath, MusicPlayer& music, EffectPlayer& effects);
    // The store's listener holds this object: it stays where it was made.
    OptionSwitches(const OptionSwitches&) = delete;
    OptionSwitches& operator=(const OptionSwitches&) = delete;

    // Start-up: read every option from the file and let the effects and the
    // volumes follow them. The music is left alone: the window starts it at
    // start-up and at a new game when Music() is on.
    void Load();

    template <class T>
    T Get(Option option) const {
        return store_.Get<T>(option);
    }
    const OptionValue& Value(Option option) const { return store_.Value(option); }
    bool Music() const { return store_.Get<bool>(Option::Music); }
    bool Sound() const { return store_.Get<bool>(Option::Sound); }

    // Changes an option and stores it (OptionStore::Set). Throws WriteError
    // when the file cannot be written; the change holds all the same. The
    // music switched on plays from the first track, switched off stops it,
    // once stored: a failed write neither stops nor starts it, and switched
    // off with no track open it throws std::runtime_error("No MCI device
    // open") after the "0" is stored. The music switched to what it is
    // already is stored again and neither stopped nor started.
    void Set(Option option, const OptionValue& value);
    void Set(Option option, bool on) { Set(option, OptionValue(int32_t{on ? 1 : 0})); }
    void Set(Option option, int value) { Set(option, OptionValue(int32_t{value})); }
    void Set(Option option, const char* text) = delete;  // would be taken as a switch

    // The menu's switches as clicked: the other way round.
    void MusicClick() { Set(Option::Music, !Music()); }
    void SoundClick() { Set(Option::Sound, !Sound()); }

    // For the window: listeners, and options read again from the file.
    OptionStore& Store() { return store_; }

private:
    OptionStore store_;
    MusicPlayer& music_;
    EffectPlayer& effects_;
};

}  // namespace pelm
