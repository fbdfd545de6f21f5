#include "media/mixer_library.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>

namespace pelm {

namespace {

struct Loader {
    std::string fileName = kMixerLibraryName;
    bool tried = false;
    MixerLibrary table{};
    // Set once the table is complete; read by any thread.
    std::atomic<const MixerLibrary*> loaded{nullptr};
};
Loader loader;

// False, with the name of the missing function in `missing`, when the
// library lacks it.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& into, const char*& missing) {
    void* address = ::dlsym(handle, name);
    if (address == nullptr) {
        missing = name;
        return false;
    }
    into = reinterpret_cast<Function>(address);
    return true;
}

// Every function or none: a library that lacks one is no mixer.
const char* ResolveAll(void* handle, MixerLibrary& t) {
    const char* missing = nullptr;
    const bool complete = Resolve(handle, "Mix_Linked_Version", t.Linked_Version, missing) &&
                          Resolve(handle, "Mix_OpenAudioDevice", t.OpenAudioDevice, missing) &&
                          Resolve(handle, "Mix_QuerySpec", t.QuerySpec, missing) &&
                          Resolve(handle, "Mix_CloseAudio", t.CloseAudio, missing) &&
                          Resolve(handle, "Mix_Quit", t.Quit, missing) &&
                          Resolve(handle, "Mix_ChannelFinished", t.ChannelFinished, missing) &&
                          Resolve(handle, "Mix_ReserveChannels", t.ReserveChannels, missing) &&
                          Resolve(handle, "Mix_LoadWAV_RW", t.LoadWAV_RW, missing) &&
                          Resolve(handle, "Mix_FreeChunk", t.FreeChunk, missing) &&
                          Resolve(handle, "Mix_PlayChannelTimed", t.PlayChannelTimed, missing) &&
                          Resolve(handle, "Mix_Volume", t.Volume, missing) &&
                          Resolve(handle, "Mix_HaltChannel", t.HaltChannel, missing) &&
                          Resolve(handle, "Mix_Playing", t.Playing, missing) &&
                          Resolve(handle, "Mix_LoadMUSType_RW", t.LoadMUSType_RW, missing) &&
                          Resolve(handle, "Mix_FreeMusic", t.FreeMusic, missing) &&
                          Resolve(handle, "Mix_HookMusicFinished", t.HookMusicFinished, missing) &&
                          Resolve(handle, "Mix_PlayMusic", t.PlayMusic, missing) &&
                          Resolve(handle, "Mix_VolumeMusic", t.VolumeMusic, missing) &&
                          Resolve(handle, "Mix_HaltMusic", t.HaltMusic, missing) &&
                          Resolve(handle, "Mix_PlayingMusic", t.PlayingMusic, missing);
    return complete ? nullptr : missing;
}

void SayNoSound(const std::string& why) {
    std::fprintf(stderr, "pelm-balls: no sound: %s\n", why.c_str());
    std::fflush(stderr);
}

}  // namespace

const MixerLibrary* LoadMixer() {
    if (loader.tried) return loader.loaded.load();
    loader.tried = true;
    void* handle = ::dlopen(loader.fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = ::dlerror();
        SayNoSound(error != nullptr ? error : loader.fileName + " does not load");
        return nullptr;
    }
    MixerLibrary table{};
    if (const char* missing = ResolveAll(handle, table)) {
        SayNoSound(loader.fileName + " has no " + missing);
        ::dlclose(handle);
        return nullptr;
    }
    loader.table = table;
    loader.loaded.store(&loader.table);
    return &loader.table;
}

const MixerLibrary* LoadedMixer() { return loader.loaded.load(); }

#if PELM_TEST_HOOKS
void UseMixerLibraryForTests(std::string fileName) {
    loader.loaded.store(nullptr);
    loader.tried = false;
    loader.fileName = std::move(fileName);
}
#endif

}  // namespace pelm
