// A few plain building blocks for synthesising the game's sounds.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "assets/generator/draw_kit.h"
#include "assets/generator/makers.h"

namespace pelm::gen {

inline constexpr double kTau = 2 * std::numbers::pi;

// A mono buffer, `seconds` long, that voices are added into.
class Mixdown {
public:
    Mixdown(int rate, double seconds)
        : rate_(rate), samples_(static_cast<std::size_t>(std::lround(rate * seconds)), 0.0) {}
    int rate() const { return rate_; }

    // A pitched voice: `partials` are (multiple, level) pairs; the pitch glides
    // exponentially from f0 to f1 with time constant `glide`; the level rises
    // over `attack` and decays with time constant `decay`.
    struct Voice {
        double start = 0, length = 1, f0 = 440, f1 = 440, glide = 0.1, level = 0.5, attack = 0.004, decay = 0.3;
        std::vector<std::pair<double, double>> partials = {};  // empty: the fundamental alone
        double vibrato = 0;                                    // depth in semitones, at 5.5 Hz
    };
    void Add(const Voice& v) {
        const auto begin = static_cast<std::size_t>(std::lround(v.start * rate_));
        const auto count = static_cast<std::size_t>(std::lround(v.length * rate_));
        double phase = 0;
        const double nyquist = rate_ / 2.0;
        for (std::size_t i = 0; i < count && begin + i < samples_.size(); ++i) {
            const double t = static_cast<double>(i) / rate_;
            double f = v.f1 + (v.f0 - v.f1) * std::exp(-t / v.glide);
            if (v.vibrato > 0) f *= std::pow(2.0, v.vibrato / 12 * std::sin(kTau * 5.5 * t));
            phase += kTau * f / rate_;
            double s = v.partials.empty() ? std::sin(phase) : 0.0;
            for (const auto& [multiple, level] : v.partials) {
                if (f * multiple < nyquist * 0.9) s += level * std::sin(phase * multiple);
            }
            const double env = std::min(1.0, t / v.attack) * std::exp(-t / v.decay);
            // a short release at the voice's end so it never stops with a click
            const double release = std::min(1.0, static_cast<double>(count - i) / (0.01 * rate_));
            samples_[begin + i] += v.level * env * release * s;
        }
    }

    // Noise through a one-pole low-pass (cutoff in Hz), with an envelope.
    void AddNoise(double start, double length, double cutoff, double level, double attack, double decay,
                  std::uint32_t seed, bool highPass = false) {
        Rng rng(seed);
        const auto begin = static_cast<std::size_t>(std::lround(start * rate_));
        const auto count = static_cast<std::size_t>(std::lround(length * rate_));
        const double a = 1 - std::exp(-kTau * cutoff / rate_);
        double low = 0;
        for (std::size_t i = 0; i < count && begin + i < samples_.size(); ++i) {
            const double t = static_cast<double>(i) / rate_;
            const double white = rng.Uniform() * 2 - 1;
            low += a * (white - low);
            const double s = highPass ? white - low : low;
            const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
            const double release = std::min(1.0, static_cast<double>(count - i) / (0.005 * rate_));
            samples_[begin + i] += level * env * release * s;
        }
    }

    // Scales to the given peak and fades both ends so the sound starts and stops
    // at rest; hands over the finished sound.
    Sound Finish(double peak, double fadeIn, double fadeOut) {
        double most = 1e-9;
        for (double s : samples_) most = std::max(most, std::abs(s));
        const double gain = peak / most;
        const double n = static_cast<double>(samples_.size());
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            const double t = static_cast<double>(i) / rate_;
            const double left = (n - 1 - static_cast<double>(i)) / rate_;
            const double in = std::min(1.0, t / fadeIn), out = std::min(1.0, left / fadeOut);
            samples_[i] *= gain * in * out;
        }
        return {rate_, samples_};
    }

private:
    int rate_;
    std::vector<double> samples_;
};

inline double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

}  // namespace pelm::gen
