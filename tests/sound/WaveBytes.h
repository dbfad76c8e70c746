#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace mrkuz::test {

struct WaveShape {
    int rate = 22050;
    int channels = 1;
    double seconds = 2.0;
    double frequency = 440.0;
};

// A well-formed 16-bit PCM RIFF/WAVE file holding a quiet sine tone.
std::string toneWave(const WaveShape& shape = {});

// `wave` with the size field of its data chunk (or of its RIFF chunk) set
// to `claimed` bytes; the sound itself is left as it is.
std::string withDataSize(std::string wave, std::uint32_t claimed);
std::string withRiffSize(std::string wave, std::uint32_t claimed);

// `wave` with an extra chunk the player should step over before the sound.
std::string withListChunk(const std::string& wave);

// A PCM wave file declaring `rate` Hz, `channels` channels and `bits` bits a
// sample, followed by `dataBytes` bytes of silence.
std::string pcmWave(int rate, int channels, int bits, std::size_t dataBytes);

void writeFile(const std::filesystem::path& path, const std::string& bytes);

// `count` bytes of noise, the same on every run (xorshift from `seed`).
std::string pseudoRandomBytes(std::size_t count, std::uint32_t seed = 20240601u);

} // namespace mrkuz::test
