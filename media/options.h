// The two sound switches of the options menu and the file that keeps them.
#pragma once

#include <string>
#include "storage/stored_keys.h"

namespace pelm {

class EffectPlayer;
class MusicPlayer;

struct Switches {
    bool music = true;
    bool sound = true;
    // The settings dialog's: the mixer volumes (0..128, full by default) and
    // whether the game pauses when the window loses the focus (off by default).
    int effectsVolume = 128;
    int musicVolume = 128;
    bool pauseOnFocusLoss = false;
};

// "music" then "sound" from section "options" of the profile file at `path`,
// each on when missing or no number; then "effectsvolume", "musicvolume"
// (full when missing, brought into 0..128) and "pauseonfocusloss" (off when
// missing). Never throws for a bad or missing file.
Switches ReadSwitches(const std::string& path);

// The ball look and the skin chosen in the options menu
// (stored::BallLookChoice, stored::SkinChoice): the number under `key`, when
// it is one from 0 below `count`; its default when it is missing, no number or
// out of range, or the file cannot be read.
int ReadChoice(const std::string& path, const stored::IntKey& key, int count);
// Stores `value` under `key`. Throws WriteError when the file cannot be written.
void WriteChoice(const std::string& path, const stored::IntKey& key, int value);

// The menu's two switches as the player clicks them. The window shows Music()
// and Sound() as the menu ticks; it reads them after every click, also after
// a click that threw, since a switch changes before its value is stored.
class OptionSwitches {
public:
    // `optionsPath`: the full path of options.ini. The players must outlive
    // this object.
    OptionSwitches(std::string optionsPath, MusicPlayer& music, EffectPlayer& effects);

    // Start-up: read both switches from the file and let the effects follow
    // the sound switch. The music is left alone: the window starts it at
    // start-up and at a new game when Music() is on.
    void Load();

    bool Music() const { return switches_.music; }
    bool Sound() const { return switches_.sound; }
    int EffectsVolume() const { return switches_.effectsVolume; }
    int MusicVolume() const { return switches_.musicVolume; }
    bool PauseOnFocusLoss() const { return switches_.pauseOnFocusLoss; }

    // The settings dialog's choices: each applies at once (the volumes to the
    // players, brought into 0..128) and is then stored under its key. Throws
    // WriteError when the file cannot be written; the choice holds all the same.
    void SetEffectsVolume(int volume);
    void SetMusicVolume(int volume);
    void SetPauseOnFocusLoss(bool on);

    // On: off, store "0", stop the music. Off: on, store "1", play from the
    // first track. Throws WriteError when the file cannot be written (the
    // music then is neither stopped nor started) and, when switched off with
    // no track open, std::runtime_error("No MCI device open") after the "0"
    // is stored.
    void MusicClick();

    // Toggles the effects on or off, then stores "sound" to match. Throws
    // WriteError when the file cannot be written; the effects follow the
    // switch all the same.
    void SoundClick();

private:
    std::string path_;
    MusicPlayer& music_;
    EffectPlayer& effects_;
    Switches switches_;
};

}  // namespace pelm
