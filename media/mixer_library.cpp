/*
 * Looks up the SDL2_mixer functions by name in a library opened at run time and gathers them in
 * one table of pointers. ResolveAll is handed to the loader as the step that fills the table;
 * LoadMixer and LoadedMixer then go through the same loader object. LoadMixer has to succeed
 * before LoadedMixer has a table to give, which the music player relies on when it stops or frees
 * a track.
 */
#include "media/mixer_library.h"

#include "media/library_loader.h"

namespace pelm {

namespace {

// Every function or none: a library that lacks one is no mixer.
const char* ResolveAll(void* handle, MixerLibrary& t) {
    const char* missing = nullptr;
    // The && chain ends at the first lookup that fails: without Mix_QuerySpec, Mix_CloseAudio and
    // all after it are not looked up and their members are not filled. The table is therefore fit
    // for use only when every lookup succeeded.
    const bool complete = ResolveFunction(handle, "Mix_Linked_Version", t.Linked_Version, missing) &&
                          ResolveFunction(handle, "Mix_OpenAudioDevice", t.OpenAudioDevice, missing) &&
                          ResolveFunction(handle, "Mix_QuerySpec", t.QuerySpec, missing) &&
                          ResolveFunction(handle, "Mix_CloseAudio", t.CloseAudio, missing) &&
                          ResolveFunction(handle, "Mix_Quit", t.Quit, missing) &&
                          ResolveFunction(handle, "Mix_ChannelFinished", t.ChannelFinished, missing) &&
                          ResolveFunction(handle, "Mix_ReserveChannels", t.ReserveChannels, missing) &&
                          ResolveFunction(handle, "Mix_LoadWAV_RW", t.LoadWAV_RW, missing) &&
                          ResolveFunction(handle, "Mix_FreeChunk", t.FreeChunk, missing) &&
                          ResolveFunction(handle, "Mix_PlayChannelTimed", t.PlayChannelTimed, missing) &&
                          ResolveFunction(handle, "Mix_Volume", t.Volume, missing) &&
                          ResolveFunction(handle, "Mix_HaltChannel", t.HaltChannel, missing) &&
                          ResolveFunction(handle, "Mix_Playing", t.Playing, missing) &&
                          ResolveFunction(handle, "Mix_LoadMUSType_RW", t.LoadMUSType_RW, missing) &&
                          ResolveFunction(handle, "Mix_FreeMusic", t.FreeMusic, missing) &&
                          ResolveFunction(handle, "Mix_HookMusicFinished", t.HookMusicFinished, missing) &&
                          ResolveFunction(handle, "Mix_PlayMusic", t.PlayMusic, missing) &&
                          ResolveFunction(handle, "Mix_VolumeMusic", t.VolumeMusic, missing) &&
                          ResolveFunction(handle, "Mix_HaltMusic", t.HaltMusic, missing) &&
                          ResolveFunction(handle, "Mix_PlayingMusic", t.PlayingMusic, missing);
    // Nullptr means success here, so a failed lookup must have left a name in missing.
    return complete ? nullptr : missing;
}

// Built on the first call, not during static initialization, and shared by every function below.
LibraryLoader<MixerLibrary>& Loader() {
    static LibraryLoader<MixerLibrary> loader(kMixerLibraryName, &ResolveAll, "no sound");
    return loader;
}

}  // namespace

const MixerLibrary* LoadMixer() { return Loader().Load(); }

const MixerLibrary* LoadedMixer() { return Loader().Loaded(); }

#if PELM_TEST_HOOKS
void UseMixerLibraryForTests(std::string fileName) { Loader().Reset(std::move(fileName)); }
#endif

}  // namespace pelm
