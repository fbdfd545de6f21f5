// Listens to the effects the way the game plays them and writes what the
// mixer put out into a wave file, for checking by ear or with sox:
//
//   pelm_effects_mixdown <folder with WAVE1.wav..WAVE5.wav> <out.wav> [music file]
//
// The five effects one after another, then a clear sound cut off by two
// settling sounds, then (with a music file) an effect over the music. Runs on
// SDL's silent driver, where the game keeps one output and the mixer mixes
// the effects and the music together, and captures that mix (on two outputs
// the effects would not pass through the mixer).
#include "media/audio_device.h"
#include "media/effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::mutex captureMutex;
std::vector<std::uint8_t> captured;

// Runs on the audio thread after the mixer has mixed each buffer.
void Capture(void*, Uint8* stream, int len) {
    std::lock_guard lock(captureMutex);
    captured.insert(captured.end(), stream, stream + len);
}

std::vector<std::byte> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFFu));
}
void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFFu));
    out.put(static_cast<char>(v >> 8));
}

bool WriteWave(const std::string& path, const std::vector<std::uint8_t>& pcm, int rate, int channels, int bits) {
    std::ofstream out(path, std::ios::binary);
    const auto size = static_cast<std::uint32_t>(pcm.size());
    const auto block = static_cast<std::uint16_t>(channels * bits / 8);
    out.write("RIFF", 4);
    Put32(out, 36 + size);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate) * block);
    Put16(out, block);
    Put16(out, static_cast<std::uint16_t>(bits));
    out.write("data", 4);
    Put32(out, size);
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size()));
    return static_cast<bool>(out);
}

void WaitWhilePlaying(const pelm::EffectPlayer& effects) {
    while (effects.Playing()) std::this_thread::sleep_for(5ms);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <waves folder> <out.wav> [music file]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pelm::AudioDevice device;
    if (!device.MixerOpen()) {
        std::fprintf(stderr, "no mixer: %s\n", Mix_GetError());
        return 1;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS) {
        std::fprintf(stderr, "unexpected mixer format %#x\n", format);
        return 1;
    }

    pelm::EffectPlayer effects;
    const pelm::Effect all[] = {pelm::Effect::SettleFirst, pelm::Effect::SettleSecond, pelm::Effect::ClearThree,
                                pelm::Effect::ClearFour, pelm::Effect::ClearFive};
    for (pelm::Effect e : all) {
        const std::string path = folder + "/WAVE" + std::to_string(static_cast<int>(e) + 1) + ".wav";
        const std::vector<std::byte> bytes = ReadFile(path);
        if (!effects.Register(e, bytes)) {
            std::fprintf(stderr, "%s: not a wave the mixer takes: %s\n", path.c_str(), Mix_GetError());
            return 1;
        }
    }

    Mix_SetPostMix(&Capture, nullptr);
    for (pelm::Effect e : all) {
        effects.Play(e);
        WaitWhilePlaying(effects);
        std::this_thread::sleep_for(200ms);
    }
    // A run of four, then the settling steps cut it off, one after another.
    effects.Play(pelm::Effect::ClearFour);
    std::this_thread::sleep_for(400ms);
    effects.Play(pelm::Effect::SettleFirst);
    std::this_thread::sleep_for(150ms);
    effects.Play(pelm::Effect::SettleSecond);
    WaitWhilePlaying(effects);

    Mix_Music* music = argc > 3 ? Mix_LoadMUS(argv[3]) : nullptr;
    if (argc > 3 && music == nullptr) std::fprintf(stderr, "music not loaded: %s\n", Mix_GetError());
    if (music != nullptr) {
        Mix_PlayMusic(music, 0);
        std::this_thread::sleep_for(500ms);
        effects.Play(pelm::Effect::ClearThree);
        std::this_thread::sleep_for(1500ms);
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
    std::this_thread::sleep_for(200ms);
    Mix_SetPostMix(nullptr, nullptr);

    std::lock_guard lock(captureMutex);
    if (!WriteWave(argv[2], captured, rate, channels, 16)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %zu bytes of %d Hz, %d channels; real sound: %s\n", argv[2], captured.size(), rate, channels,
                device.RealSound() ? "yes" : "no");
    return 0;
}
