// SDL2, loaded when the gamepad or the sound output first opens rather than
// by the program's loader before main(): Debian's build of SDL brings some
// thirty shared objects of its own (X11 and Wayland extensions, ALSA,
// PulseAudio with libsndfile and its codecs), which would otherwise load and
// be relocated before the first frame.
#pragma once

#include <SDL.h>

#include <string>

namespace pelm {

// The functions of SDL the game calls, as the loaded library has them; each
// member is named as the function without its SDL_ prefix.
#define PELM_SDL_FUNCTIONS(X)                                                                                  \
    X(GetVersion)                                                                                              \
    X(SetHint)                                                                                                 \
    X(SetHintWithPriority)                                                                                     \
    X(InitSubSystem)                                                                                           \
    X(QuitSubSystem)                                                                                           \
    X(GetCurrentAudioDriver)                                                                                   \
    X(GetAudioDeviceStatus)                                                                                    \
    X(OpenAudioDevice)                                                                                         \
    X(CloseAudioDevice)                                                                                        \
    X(PauseAudioDevice)                                                                                        \
    X(LockAudioDevice)                                                                                         \
    X(UnlockAudioDevice)                                                                                       \
    X(RWFromConstMem)                                                                                          \
    X(RWFromFP)                                                                                                \
    X(PollEvent)                                                                                               \
    X(NumJoysticks)                                                                                            \
    X(IsGameController)                                                                                        \
    X(GameControllerOpen)                                                                                      \
    X(GameControllerClose)                                                                                     \
    X(GameControllerName)                                                                                      \
    X(GameControllerGetJoystick)                                                                               \
    X(GameControllerEventState)                                                                                \
    X(JoystickInstanceID)                                                                                      \
    X(realloc)

struct SdlLibrary {
#define PELM_SDL_MEMBER(name) decltype(&::SDL_##name) name;
    PELM_SDL_FUNCTIONS(PELM_SDL_MEMBER)
#undef PELM_SDL_MEMBER
};

// UI thread. Loads the library on the first call and hands out its
// functions; later calls give the same table. Nullptr when it cannot load
// (no such library, or one that lacks a function): the game then has no
// sound and no gamepad, and the first call has said why on stderr.
const SdlLibrary* LoadSdl();

// The table when the library has been loaded, else nullptr; never loads it.
const SdlLibrary* LoadedSdl();

// The file the loader asks for: SDL's soname.
inline constexpr char kSdlLibraryName[] = "libSDL2-2.0.so.0";

#if PELM_TEST_HOOKS
// For tests, with no sound output and no gamepad open: the next LoadSdl loads
// `fileName` (a soname or a path) instead, as if nothing had been loaded or
// tried yet. An earlier load is forgotten, not unloaded.
void UseSdlLibraryForTests(std::string fileName);
#endif

}  // namespace pelm
