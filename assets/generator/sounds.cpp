#include <cmath>

#include "assets/generator/makers.h"
#include "assets/generator/synth.h"

namespace pelm::gen {
namespace {

std::size_t Length(int rate, double seconds) { return static_cast<std::size_t>(std::lround(rate * seconds)); }

// A ball coming to rest: a soft low knock with a woody ring and a tail.
Sound Settle(double seconds, double pitch, double wood, std::uint32_t seed) {
  constexpr int kRate = 22050;
  Mixdown mix(kRate, Length(kRate, seconds));
  Mixdown::Voice body;
  body.length = seconds;
  body.f0 = pitch * 2.4;
  body.f1 = pitch;
  body.glide = 0.025;
  body.level = 0.9;
  body.attack = 0.002;
  body.decay = 0.11;
  body.partials = {{1, 1}, {2, 0.25}};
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
  mix.Finish(0.80, 0.002, 0.06);
  return {kRate, mix.samples()};
}

// A bell-like note for the clear sounds.
Mixdown::Voice Bell(double start, double midi, double level, double decay) {
  Mixdown::Voice v;
  v.start = start;
  v.length = 2;
  v.f0 = v.f1 = NoteHz(midi);
  v.level = level;
  v.attack = 0.006;
  v.decay = decay;
  v.partials = {{1, 1}, {2, 0.32}, {3, 0.12}, {4.2, 0.05}};
  return v;
}

// Three in a row: a bright two-note chime.
Sound ClearThree() {
  constexpr int kRate = 11025;
  constexpr double kSeconds = 1.116;
  Mixdown mix(kRate, Length(kRate, kSeconds));
  mix.Add(Bell(0.00, 76, 0.55, 0.30));  // E5
  mix.Add(Bell(0.09, 81, 0.60, 0.38));  // A5
  mix.AddNoise(0, 0.05, 3000, 0.10, 0.001, 0.012, 31, true);
  mix.Finish(0.78, 0.002, 0.08);
  return {kRate, mix.samples()};
}

// Four in a row: a rising arpeggio with a shimmer.
Sound ClearFour() {
  constexpr int kRate = 11025;
  constexpr double kSeconds = 1.393;
  Mixdown mix(kRate, Length(kRate, kSeconds));
  const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    Mixdown::Voice v = Bell(0.075 * i, notes[i], 0.5, 0.42);
    mix.Add(v);
    v.f0 = v.f1 = v.f0 * 1.004;  // a detuned twin for the shimmer
    v.level = 0.2;
    mix.Add(v);
  }
  mix.AddNoise(0.22, 0.6, 4000, 0.07, 0.05, 0.2, 41, true);
  mix.Finish(0.80, 0.002, 0.1);
  return {kRate, mix.samples()};
}

// Five and more, and the blast: a boom, a rising sweep and a high fanfare.
Sound Blast() {
  constexpr int kRate = 11025;
  constexpr double kSeconds = 1.440;
  Mixdown mix(kRate, Length(kRate, kSeconds));
  Mixdown::Voice boom;
  boom.length = 0.7;
  boom.f0 = 120;
  boom.f1 = 42;
  boom.glide = 0.08;
  boom.level = 0.8;
  boom.attack = 0.003;
  boom.decay = 0.16;
  boom.partials = {{1, 1}, {2, 0.3}};
  mix.Add(boom);
  mix.AddNoise(0, 0.5, 900, 0.7, 0.002, 0.09, 51);
  Mixdown::Voice sweep;
  sweep.start = 0.05;
  sweep.length = 0.55;
  sweep.f0 = 300;
  sweep.f1 = 1600;
  sweep.glide = 0.25;
  sweep.level = 0.18;
  sweep.attack = 0.2;
  sweep.decay = 0.5;
  sweep.partials = {{1, 1}, {2, 0.2}};
  mix.Add(sweep);
  const double notes[] = {79, 84, 88, 91, 96};  // G5 C6 E6 G6 C7
  for (int i = 0; i < 5; ++i) mix.Add(Bell(0.30 + 0.065 * i, notes[i], 0.42, 0.38));
  mix.AddNoise(0.55, 0.85, 4500, 0.06, 0.05, 0.25, 52, true);
  mix.Finish(0.82, 0.002, 0.1);
  return {kRate, mix.samples()};
}

}  // namespace

std::vector<Sound> MakeEffects() {
  return {Settle(0.615, 72, 540, 11), Settle(0.544, 96, 760, 12), ClearThree(), ClearFour(), Blast()};
}

}  // namespace pelm::gen
