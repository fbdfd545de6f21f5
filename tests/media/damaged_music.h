// Music files built byte by byte: sound ones and damaged ones of each kind
// the mixer can open (wave, AIFF, Ogg Vorbis/Opus, MP3, FLAC, MIDI).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pelm::test {

struct MusicFile {
    std::string what;       // a test name
    std::string extension;  // with the dot; the mixer picks its decoder by it
    std::vector<std::byte> bytes;
};

// Every damaged file in the table; each is something a player could drop
// into the Music folder by accident.
std::vector<MusicFile> DamagedMusicFiles();

// Waves that play: every one must still be let through.
std::vector<MusicFile> SoundWaves();

}  // namespace pelm::test
