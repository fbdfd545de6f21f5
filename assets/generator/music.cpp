/*
 * Composes the background tune from a table of bars and mixes it into one Sound. For each bar
 * MakeTune turns the melody text into notes with ParseMelody, then adds lead, echo, pad, bass and
 * drums to a shared Mixdown, each placed by its start in seconds from the beginning of the tune.
 * Finish makes the Sound once every bar is in. Noise hits draw their seeds from one running
 * counter, so the order of the calls is part of the result.
 */
#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "assets/generator/makers.h"
#include "assets/generator/synth.h"

namespace pelm::gen {
namespace {

constexpr int kRate = 22050;
constexpr double kBeat = 0.5;  // 120 beats a minute
// An eighth lasts 0.25 s and a bar 2 s, so the sixteen bars take 32 s.
constexpr double kEighth = kBeat / 2;
constexpr int kBars = 16;
constexpr double kBar = 4 * kBeat;

// Sixteen bars in A minor; one chord per bar.
struct Bar {
    int root;                  // bass note
    std::array<int, 3> chord;  // pad voicing
    const char* melody;        // eight eighths: a note number, "-" holds, "." rests
};

// Each melody needs exactly eight tokens, since a token's place is its time: a ninth would sound
// in the next bar.
const std::array<Bar, kBars> kSong = {{
    {45, {57, 60, 64}, "69 - 72 - 76 - 74 72"},
    {41, {57, 60, 65}, "69 - - . 72 74 72 69"},
    {48, {55, 60, 64}, "67 - 72 - 76 - 79 -"},
    {43, {55, 59, 62}, "74 - - - 71 . 74 ."},
    {45, {57, 60, 64}, "76 - 74 72 69 - 72 -"},
    {41, {57, 60, 65}, "77 - 76 - 72 - 69 -"},
    {48, {55, 60, 64}, "72 74 76 - 79 - 76 72"},
    {43, {55, 59, 62}, "74 - - - . . 71 74"},
    {41, {57, 60, 65}, "72 - 69 - 72 - 77 -"},
    {43, {55, 59, 62}, "76 - 74 - 71 - 67 -"},
    {40, {55, 59, 64}, "71 - 74 - 76 - 79 -"},
    {45, {57, 60, 64}, "81 - - - 76 - - ."},
    {41, {57, 60, 65}, "77 76 74 72 69 - 72 -"},
    {43, {55, 59, 62}, "74 - 71 - 67 - 71 74"},
    {45, {57, 60, 64}, "76 - 72 - 69 - - -"},
    {45, {57, 60, 64}, "69 - - - . . . ."},
}};

struct Note {
    int slot;    // eighth within the bar
    int length;  // in eighths
    int midi;
};

// "74 - - - 71 . 74 ." gives {0, 4, 74}, {4, 1, 71} and {6, 1, 74}. A hold belongs straight after
// a note or another hold, and one that opens a bar is dropped, so a note can't be tied over from
// the bar before. Any other token that isn't a number makes std::stoi throw.
std::vector<Note> ParseMelody(const char* text) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    for (int slot = 0; in >> token; ++slot) {
        if (token == "-") {
            if (!notes.empty()) ++notes.back().length;
        } else if (token != ".") {
            notes.push_back({slot, 1, std::stoi(token)});
        }
    }
    return notes;
}

}  // namespace

Sound MakeTune() {
    constexpr int kRounds = 1;
    const double length = kRounds * kBars * kBar;
    Mixdown mix(kRate, length);
    std::uint32_t seed = 100;
    for (int round = 0; round < kRounds; ++round) {
        for (int b = 0; b < kBars; ++b) {
            const Bar& bar = kSong[static_cast<std::size_t>(b)];
            const double t0 = (round * kBars + b) * kBar;
            // The closing bar thins out: a shorter pad, half the bass notes and no fourth drum
            // beat.
            const bool last = round == kRounds - 1 && b == kBars - 1;

            for (const Note& n : ParseMelody(bar.melody)) {
                const double hz = NoteHz(n.midi);
                // The extra 0.08 s lets a note run into the next: a single eighth lasts 0.3175 s
                // in its 0.25 s slot. Vibrato is kept for notes of three eighths or more.
                const Mixdown::Voice lead{.start = t0 + n.slot * kEighth,
                                          .length = n.length * kEighth * 0.95 + 0.08,
                                          .f0 = hz,
                                          .f1 = hz,
                                          .level = 0.22,
                                          .attack = 0.012,
                                          .decay = 0.9,
                                          .partials = {{1, 1}, {2, 0.35}, {3, 0.18}, {4, 0.06}},
                                          .vibrato = n.length >= 3 ? 0.12 : 0};
                mix.Add(lead);
                if (b >= 8) {  // the second half: an echo an octave down, a beat late
                    Mixdown::Voice echo = lead;
                    echo.start += kBeat;
                    echo.f0 = echo.f1 = NoteHz(n.midi - 12);
                    echo.level = 0.08;
                    // An echo that would outlast the tune is left out: a half note on the last
                    // bar's third beat would echo until 32.53 s, past the end at 32.
                    if (echo.start + echo.length < length) mix.Add(echo);
                }
            }

            // soft pad: the chord held over the bar (the last bar lets it fade early)
            for (int note : bar.chord) {
                const double hz = NoteHz(note);
                mix.Add({.start = t0,
                         .length = last ? kBar * 0.6 : kBar,
                         .f0 = hz,
                         .f1 = hz,
                         .level = 0.045,
                         .attack = 0.15,
                         .decay = 3,
                         .partials = {{1, 1}, {2, 0.4}, {3, 0.2}, {4, 0.1}, {5, 0.05}}});
            }

            // plucked bass in eighths: root, root, fifth, octave ...
            const int pattern[8] = {0, 0, 7, 0, 12, 0, 7, 5};
            for (int s = 0; s < (last ? 4 : 8); ++s) {
                const double hz = NoteHz(bar.root + pattern[s]);
                mix.Add({.start = t0 + s * kEighth,
                         .length = kEighth * 0.9,
                         .f0 = hz,
                         .f1 = hz,
                         .level = 0.30,
                         .attack = 0.004,
                         .decay = 0.18,
                         .partials = {{1, 1}, {2, 0.5}, {3, 0.25}}});
            }

            // drums: kick on 1 and 3, snare on 2 and 4, hats on the eighths
            for (int beat = 0; beat < 4; ++beat) {
                const double tb = t0 + beat * kBeat;
                if (last && beat == 3) break;
                if (beat % 2 == 0) {
                    // The only voice whose two frequencies differ: its pitch falls from 150 to 48
                    // Hz.
                    mix.Add({.start = tb,
                             .length = 0.25,
                             .f0 = 150,
                             .f1 = 48,
                             .glide = 0.03,
                             .level = 0.55,
                             .attack = 0.001,
                             .decay = 0.09});  // the kick
                } else {
                    // Every snare and hat takes the next seed, 100 to 256 over the tune. A hit
                    // added or removed shifts the seeds of all later ones and so changes their
                    // noise too.
                    mix.AddNoise(tb, 0.18, 3500, 0.22, 0.001, 0.05, seed++);
                }
                for (int half = 0; half < 2; ++half) {
                    // The hat on the beat is louder than the one half a beat later.
                    mix.AddNoise(tb + half * kEighth, 0.06, 6000, half ? 0.05 : 0.08, 0.0005, 0.015, seed++, true);
                }
            }
        }
    }
    return mix.Finish(0.8, 0.005, 0.2);
}

}  // namespace pelm::gen
