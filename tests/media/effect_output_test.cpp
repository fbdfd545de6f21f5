// The effects' own output, run on SDL's silent driver as the one device it
// gives: it mixes the effect started, tells its end, rests once quiet and
// opens again for the next effect, and closes while sounding. Beside it, the game's output on that driver
// plays the effects on the mixer's channel as before.
#include "media/audio_device.h"
#include "media/effect_output.h"
#include "media/effects.h"
#include "media/sdl_library.h"

#include "tests/media/media_test_support.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What leaves the output, seen on the audio thread.
struct Heard {
    // Guards the samples alone; the two counters are atomic, so the tests can poll them without
    // the lock.
    std::mutex mutex;
    std::vector<std::int16_t> samples;
    std::atomic<int> buffers{0};
    std::atomic<int> ends{0};

    // Appends each buffer to what was heard before. The length is in bytes, so it is halved for
    // the sample count, and an odd last byte would be left out.
    static void Tap(void* self, const std::uint8_t* stream, int len) {
        auto& heard = *static_cast<Heard*>(self);
        std::lock_guard lock(heard.mutex);
        const std::size_t at = heard.samples.size();
        heard.samples.resize(at + static_cast<std::size_t>(len) / 2);
        std::memcpy(heard.samples.data() + at, stream, static_cast<std::size_t>(len) / 2 * 2);
        ++heard.buffers;
    }
    // Drops the silence before the first nonzero sample, since buffers may pass before an effect
    // starts, and keeps every later zero. An effect must therefore begin with a nonzero sample to
    // be compared from its start.
    std::vector<std::int16_t> Sound() {
        std::lock_guard lock(mutex);
        std::vector<std::int16_t> sound;
        for (const std::int16_t s : samples)
            if (s != 0 || !sound.empty()) sound.push_back(s);
        return sound;
    }
};

// Only sleeps between checks and runs no queue, so what it waits for has to come about on other
// threads. The condition is asked once more after the deadline, and that answer counts.
bool Within(std::chrono::milliseconds timeout, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    return done();
}

// A stereo effect of `frames` frames: a ramp of nonzero samples.
std::vector<std::uint8_t> Effect(int frames) {
    std::vector<std::int16_t> samples;
    // Values run from 1 to 2000 and start over, so an effect of 3000 frames, 6000 samples, goes
    // through them three times without a zero.
    for (int i = 0; i < frames * 2; ++i) samples.push_back(static_cast<std::int16_t>(1 + i % 2000));
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

class EffectOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(pelm::LoadSdl(), nullptr);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_TRUE(pelm::OpenEffectOutput(22050, 2, 256, kRest, [this] { ++heard_.ends; })) << SDL_GetError();
        pelm::SetEffectOutputTap(&Heard::Tap, &heard_);
    }
    void TearDown() override {
        // Closing comes first, while the tap and the counters that the output calls into still
        // exist, and SDL's audio goes last. One test has already closed the output by then, so a
        // second close must do no harm.
        pelm::CloseEffectOutput();
        pelm::SetEffectOutputTap(nullptr, nullptr);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Clears the samples only. The counts of ends and buffers run on through a test, so they are
    // compared with running totals.
    void Forget() {
        std::lock_guard lock(heard_.mutex);
        heard_.samples.clear();
    }
    static constexpr std::chrono::milliseconds kRest{150};
    Heard heard_;
};

TEST_F(EffectOutputTest, PlaysTheEffectWholeTellsItsEndOnceAndRestsAfterTheQuiet) {
    const auto effect = Effect(3000);
    std::vector<std::int16_t> expected(effect.size() / 2);
    std::memcpy(expected.data(), effect.data(), effect.size());
    // The first round on the device as opened, the second on it opened again
    // from its rest.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Forget();
        // At full volume the samples leave unscaled and can be compared with the effect one for
        // one.
        pelm::SetEffectOutputVolume(128);
        ASSERT_TRUE(pelm::StartEffectOutput(effect));
        EXPECT_FALSE(pelm::EffectOutputResting());
        EXPECT_NE(pelm::EffectOutputDevice(), 0u);
        ASSERT_TRUE(Within(3s, [this, round] { return heard_.ends == round + 1; }));
        EXPECT_FALSE(pelm::EffectOutputSounding());
        ASSERT_TRUE(Within(3s, [] { return pelm::EffectOutputResting(); })) << "still open after the quiet";
        // Resting gives the device back, hence the 0, yet the output still counts as open and can
        // take the next effect.
        EXPECT_EQ(pelm::EffectOutputDevice(), 0u);
        EXPECT_TRUE(pelm::EffectOutputOpen());
        const auto sound = heard_.Sound();
        ASSERT_GE(sound.size(), expected.size());
        EXPECT_EQ(std::vector<std::int16_t>(sound.begin(), sound.begin() + expected.size()), expected);
        for (std::size_t i = expected.size(); i < sound.size(); ++i) ASSERT_EQ(sound[i], 0);
    }
    EXPECT_EQ(heard_.ends, 2);
}

TEST_F(EffectOutputTest, ARestingOutputMixesNothing) {
    // No effect was started, so the output must also come to rest after the quiet that follows its
    // opening.
    ASSERT_TRUE(Within(3s, [] { return pelm::EffectOutputResting(); }));
    const int at = heard_.buffers;
    // A buffer of 256 frames at 22050 Hz lasts about 12 ms, so an output still running would add
    // some 25 buffers in these 300 ms.
    std::this_thread::sleep_for(kRest * 2);
    EXPECT_EQ(heard_.buffers, at) << "a resting output ran its callback";
}

TEST_F(EffectOutputTest, AnEffectLongerThanTheRestKeepsTheOutputOpen) {
    const auto effect = Effect(22050);  // a second, over six rests
    ASSERT_TRUE(pelm::StartEffectOutput(effect));
    // Six waits of 150 ms make 900 ms, inside the one-second effect. A check that comes late still
    // has the rest after the effect's end as slack.
    for (int i = 0; i < 6; ++i) {
        std::this_thread::sleep_for(kRest);
        ASSERT_FALSE(pelm::EffectOutputResting()) << "closed under a sounding effect, " << i;
    }
    EXPECT_TRUE(Within(3s, [this] { return heard_.ends == 1; }));
}

TEST_F(EffectOutputTest, AStopTellsTheEndAndSilenceFollows) {
    const auto effect = Effect(22050);
    ASSERT_TRUE(pelm::StartEffectOutput(effect));
    ASSERT_TRUE(Within(1s, [this] { return !heard_.Sound().empty(); }));
    pelm::StopEffectOutput();
    // Checked without waiting: the end has been told by the time the stop returns.
    EXPECT_EQ(heard_.ends, 1) << "a stop is an end, as a halted mixer channel";
    EXPECT_FALSE(pelm::EffectOutputSounding());
    const int at = heard_.buffers;
    // Waits for at least four more buffers and looks at the last three, as one may have been under
    // way at the stop. Four take about 46 ms, well before the output would rest.
    ASSERT_TRUE(Within(1s, [&] { return heard_.buffers > at + 3; }));
    {
        std::lock_guard lock(heard_.mutex);
        // Three buffers of 256 frames with two samples each, 1536 samples.
        const std::size_t last = 3 * 256 * 2;
        for (std::size_t i = heard_.samples.size() - last; i < heard_.samples.size(); ++i)
            ASSERT_EQ(heard_.samples[i], 0);
    }
    pelm::StopEffectOutput();
    EXPECT_EQ(heard_.ends, 1) << "stopping nothing is no end";
}

TEST_F(EffectOutputTest, ANewEffectCutsOffTheOneSounding) {
    const auto first = Effect(22050);
    std::vector<std::uint8_t> second(4 * 500);
    for (std::size_t i = 0; i < second.size() / 2; ++i) {
        // Negative, and so never found in the first effect, whose samples are all above 0: each
        // -1000 heard belongs to the second.
        const std::int16_t s = -1000;
        std::memcpy(second.data() + 2 * i, &s, 2);
    }
    ASSERT_TRUE(pelm::StartEffectOutput(first));
    ASSERT_TRUE(Within(1s, [this] { return !heard_.Sound().empty(); }));
    ASSERT_TRUE(pelm::StartEffectOutput(second));
    ASSERT_TRUE(Within(3s, [this] { return heard_.ends == 1; })) << "the second effect's end";
    // Leaves time for about four more buffers, in which a late second end would show.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(heard_.ends, 1) << "the first effect, cut off, never ends";
    const auto sound = heard_.Sound();
    const auto from = std::find(sound.begin(), sound.end(), std::int16_t{-1000});
    ASSERT_NE(from, sound.end());
    // 500 frames hold 1000 samples. Together with the next check, this shows they came in one
    // unbroken run, with nothing of the first effect after them.
    EXPECT_EQ(std::count(from, sound.end(), std::int16_t{-1000}), 1000);
    EXPECT_TRUE(std::all_of(from + 1000, sound.end(), [](std::int16_t s) { return s == 0; }));
}

TEST_F(EffectOutputTest, ClosesWhileAnEffectSoundsWithoutTellingAnEnd) {
    // Three seconds long, so it cannot reach its own end before the close, and any end counted
    // would come from closing.
    const auto effect = Effect(22050 * 3);
    ASSERT_TRUE(pelm::StartEffectOutput(effect));
    ASSERT_TRUE(Within(1s, [this] { return heard_.buffers > 1; }));
    pelm::CloseEffectOutput();
    EXPECT_FALSE(pelm::EffectOutputOpen());
    EXPECT_FALSE(pelm::EffectOutputSounding());
    EXPECT_FALSE(pelm::StartEffectOutput(effect)) << "closed: nothing starts";
    EXPECT_EQ(heard_.ends, 0);
    // Closed while resting too.
    ASSERT_TRUE(pelm::OpenEffectOutput(22050, 2, 256, kRest, {}));
    // This opening was given an empty function for the end and no effect is started, so the output
    // goes straight from its opening to its rest.
    ASSERT_TRUE(Within(3s, [] { return pelm::EffectOutputResting(); }));
    pelm::CloseEffectOutput();
    EXPECT_FALSE(pelm::EffectOutputOpen());
}

// SDL's silent driver gives one device: the effects' output cannot stand
// beside the mixer's, and the game's output is the one of before.
TEST(OneDeviceDriverTest, TheEffectsPlayOnTheMixersChannel) {
    // Declared before the device, which holds its poster, so the queue is destroyed after it.
    pelm::test::UiQueue queue;
    pelm::AudioDevice device(queue.Poster());
    ASSERT_TRUE(device.MixerOpen());
    EXPECT_FALSE(device.TwoOutputs());
    EXPECT_FALSE(pelm::EffectOutputOpen());
    EXPECT_EQ(pelm::EffectOutputDevice(), 0u);
    pelm::EffectPlayer effects;
    // At 300 ms the tone is still sounding when the channel is checked right after the start.
    const auto wave = pelm::test::ToneWave(300);
    ASSERT_TRUE(effects.Register(pelm::Effect::ClearFour, {wave.data(), wave.size()}));
    effects.Play(pelm::Effect::ClearFour);
    EXPECT_EQ(Mix_Playing(pelm::EffectPlayer::kChannel), 1);
    EXPECT_EQ(effects.Playing(), pelm::Effect::ClearFour);
}

}  // namespace
