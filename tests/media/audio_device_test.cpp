// The game must start and play on machines without sound: the output then
// runs on SDL's silent stand-in and nothing is reported.
#include "media/audio_device.h"

#include <gtest/gtest.h>

#include <ostream>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

namespace {

struct DriverCase {
    const char* driver;  // what SDL_AUDIODRIVER says
};

// Test names show the case's name, not its bytes.
void PrintTo(const DriverCase& c, std::ostream* out) { *out << c.driver; }

class AudioDeviceTest : public ::testing::TestWithParam<DriverCase> {};

TEST_P(AudioDeviceTest, OpensTheMixerAndSaysWhetherSoundIsReal) {
    setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
    {
        pelm::AudioDevice device;
        EXPECT_TRUE(device.MixerOpen());
        EXPECT_FALSE(device.RealSound());
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    }
    // Closed again with the object.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceTest,
                         ::testing::Values(DriverCase{"dummy"},
                                           // No such driver here: the device falls back.
                                           DriverCase{"no-such-sound-server"}),
                         [](const auto& test) { return std::string(test.index == 0 ? "Dummy" : "Missing"); });

}  // namespace
