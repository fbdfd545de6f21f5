// SDL2_mixer, loaded when the sound output first opens rather than by the
// program's loader before main(): Debian's build of the mixer brings every
// decoder it has (Ogg, Opus, FLAC, MP3, MOD, MIDI) and their own libraries,
// some 45 shared objects that would otherwise load before the first frame.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace pelm {

// The mixer's functions the game calls, as the loaded library has them.
// Mix_PlayChannel is a macro over PlayChannelTimed; the mixer's error text
// is SDL's own (SDL_GetError).
struct MixerLibrary {
    decltype(&::Mix_Linked_Version) Linked_Version;
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_ChannelFinished) ChannelFinished;
    decltype(&::Mix_ReserveChannels) ReserveChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_LoadMUSType_RW) LoadMUSType_RW;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_HookMusicFinished) HookMusicFinished;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_VolumeMusic) VolumeMusic;
    decltype(&::Mix_HaltMusic) HaltMusic;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
};

// UI thread. Loads the library on the first call and hands out its
// functions; later calls give the same table. Nullptr when it cannot load
// (no such library, or one that lacks a function): the game then has no
// mixer and plays in silence, and the first call has said why on stderr.
// Only the sound output's open calls this.
const MixerLibrary* LoadMixer();

// The table when the library has been loaded, else nullptr; never loads it.
const MixerLibrary* LoadedMixer();

// The file the loader asks for: the mixer's soname.
inline constexpr char kMixerLibraryName[] = "libSDL2_mixer-2.0.so.0";

#if PELM_TEST_HOOKS
// For tests, with no sound output open and no effect or track alive: the next
// LoadMixer loads `fileName` (a soname or a path) instead, as if nothing had
// been loaded or tried yet. An earlier load is forgotten, not unloaded.
void UseMixerLibraryForTests(std::string fileName);
#endif

}  // namespace pelm
