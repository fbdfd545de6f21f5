/*
 * Fills one table with the SDL functions listed in PELM_SDL_FUNCTIONS, through a single loader
 * shared by LoadSdl and LoadedSdl.
 */
#include "media/sdl_library.h"

#include "media/library_loader.h"

namespace pelm {

namespace {

const char* ResolveAll(void* handle, SdlLibrary& t) {
    const char* missing = nullptr;
// For RWFromFP this looks up "SDL_RWFromFP" into t.RWFromFP; the first failure returns at once,
// leaving later members unfilled.
#define PELM_SDL_RESOLVE(name) \
    if (!ResolveFunction(handle, "SDL_" #name, t.name, missing)) return missing;
    PELM_SDL_FUNCTIONS(PELM_SDL_RESOLVE)
#undef PELM_SDL_RESOLVE
    return nullptr;
}

LibraryLoader<SdlLibrary>& Loader() {
    static LibraryLoader<SdlLibrary> loader(kSdlLibraryName, &ResolveAll, "no sound and no gamepad");
    return loader;
}

}  // namespace

const SdlLibrary* LoadSdl() { return Loader().Load(); }

const SdlLibrary* LoadedSdl() { return Loader().Loaded(); }

#if PELM_TEST_HOOKS
void UseSdlLibraryForTests(std::string fileName) { Loader().Reset(std::move(fileName)); }
#endif

}  // namespace pelm
