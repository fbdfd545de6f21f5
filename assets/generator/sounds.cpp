#include <cmath>

#include "assets/generator/makers.h"
#include "assets/generator/synth.h"

namespace pelm::gen {
namespace {

constexpr int kKnockRate = 22050;  // the two knocks keep their low tails clean
constexpr int kChimeRate = 11025;  // the clear sounds and the blast

// A ball coming to rest: a soft low knock with a woody ring and a tail.
Sound Settle(double seconds, double pitch, double wood, std::uint32_t seed) {
    Mixdown mix(kKnockRate, seconds);
    const Mixdown::Voice body{.length = seconds,
                              .f0 = pitch * 2.4,
                              .f1 = pitch,
                              .glide = 0.025,
                              .level = 0.9,
                              .attack = 0.002,
                              .decay = 0.11,
                              .partials = {{1, 1}, {2, 0.25}}};
    mix.Add(body);
    Mixdown::Voice ring = body;
    ring.f0 = ring.f1 = wood;
    ring.level = 0.18;
    ring.decay = 0.045;
    ring.partials = {{1, 1}, {2.76, 0.3}};
    mix.Add(ring);
    Mixdown::Voice tail = body;
    tail.f0 = tail.f1 = pitch * 0.75;
    tail.level = 0.25;
    tail.attack = 0.03;
    tail.decay = 0.22;
    tail.partials.clear();
    mix.Add(tail);
    mix.AddNoise(0, 0.03, 2500, 0.35, 0.0005, 0.006, seed);
    return mix.Finish(0.80, 0.002, 0.06);
}

// A bell-like note for the clear sounds.
Mixdown::Voice Bell(double start, double midi, double level, double decay) {
    const double hz = NoteHz(midi);
    return {.start = start,
            .length = 2,
            .f0 = hz,
            .f1 = hz,
            .level = level,
            .attack = 0.006,
            .decay = decay,
            .partials = {{1, 1}, {2, 0.32}, {3, 0.12}, {4.2, 0.05}}};
}

// Three in a row: a bright two-note chime.
Sound ClearThree() {
    Mixdown mix(kChimeRate, 1.116);
    mix.Add(Bell(0.00, 76, 0.55, 0.30));  // E5
    mix.Add(Bell(0.09, 81, 0.60, 0.38));  // A5
    mix.AddNoise(0, 0.05, 3000, 0.10, 0.001, 0.012, 31, true);
    return mix.Finish(0.78, 0.002, 0.08);
}

// Four in a row: a rising arpeggio with a shimmer.
Sound ClearFour() {
    Mixdown mix(kChimeRate, 1.393);
    const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        Mixdown::Voice v = Bell(0.075 * i, notes[i], 0.5, 0.42);
        mix.Add(v);
        v.f0 = v.f1 = v.f0 * 1.004;  // a detuned twin for the shimmer
        v.level = 0.2;
        mix.Add(v);
    }
    mix.AddNoise(0.22, 0.6, 4000, 0.07, 0.05, 0.2, 41, true);
    return mix.Finish(0.80, 0.002, 0.1);
}

// Five and more, and the blast: a boom, a rising sweep and a high fanfare.
Sound Blast() {
    Mixdown mix(kChimeRate, 1.440);
    mix.Add({.length = 0.7,
             .f0 = 120,
             .f1 = 42,
             .glide = 0.08,
             .level = 0.8,
             .attack = 0.003,
             .decay = 0.16,
             .partials = {{1, 1}, {2, 0.3}}});  // the boom
    mix.AddNoise(0, 0.5, 900, 0.7, 0.002, 0.09, 51);
    mix.Add({.start = 0.05,
             .length = 0.55,
             .f0 = 300,
             .f1 = 1600,
             .glide = 0.25,
             .level = 0.18,
             .attack = 0.2,
             .decay = 0.5,
             .partials = {{1, 1}, {2, 0.2}}});    // the sweep
    const double notes[] = {79, 84, 88, 91, 96};  // G5 C6 E6 G6 C7
    for (int i = 0; i < 5; ++i) mix.Add(Bell(0.30 + 0.065 * i, notes[i], 0.42, 0.38));
    mix.AddNoise(0.55, 0.85, 4500, 0.06, 0.05, 0.25, 52, true);
    return mix.Finish(0.82, 0.002, 0.1);
}

}  // namespace

std::vector<Sound> MakeEffects() {
    return {Settle(0.615, 72, 540, 11), Settle(0.544, 96, 760, 12), ClearThree(), ClearFour(), Blast()};
}

}  // namespace pelm::gen
