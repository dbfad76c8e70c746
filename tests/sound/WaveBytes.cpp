/*
 * Builds small WAVE files as byte strings for the sound tests, spoils or extends them, and writes
 * bytes to disk. toneWave and pcmWave lay down the same 44-byte header through putLe and append
 * the samples. The with... functions patch or cut such a string at fixed offsets, so they need
 * that exact layout. After withListChunk offset 40 falls in the added chunk, so withDataSize has
 * to be applied before it.
 */
#include "WaveBytes.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace mrkuz::test {

namespace {

// Shifts the bytes out lowest first, whatever the byte order of the machine: 22050 (0x5622) in two
// bytes goes out as 0x22, 0x56. `bytes` may be 4 at most, the width of `value`.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

void patchLe32(std::string& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xffu);
    }
}

constexpr std::size_t kRiffSizeAt = 4;
constexpr std::size_t kFmtEnd = 36; // "RIFF" size "WAVE" + the 24-byte fmt chunk
constexpr std::size_t kDataSizeAt = 40;

} // namespace

std::string toneWave(const WaveShape& shape) {
    // A part of a frame is dropped; the defaults give 2.0 * 22050 = 44100 frames, or 88200 data
    // bytes.
    const auto frames = static_cast<std::uint32_t>(shape.seconds * shape.rate);
    const auto frameBytes = static_cast<std::uint32_t>(2 * shape.channels);
    const std::uint32_t dataBytes = frames * frameBytes;
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte head: 44 - 8 = 36, plus the samples.
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, static_cast<std::uint32_t>(shape.channels), 2);
    putLe(out, static_cast<std::uint32_t>(shape.rate), 4);
    putLe(out, static_cast<std::uint32_t>(shape.rate) * frameBytes, 4);
    putLe(out, frameBytes, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / shape.rate;
        const auto sample = static_cast<std::int16_t>(
            8000.0 * std::sin(2.0 * std::numbers::pi * shape.frequency * t));
        for (int c = 0; c < shape.channels; ++c) {
            // Going through uint16_t keeps the two's complement bits of a negative sample: -1 is
            // written as 0xff 0xff.
            putLe(out, static_cast<std::uint16_t>(sample), 2);
        }
    }
    return out;
}

std::string pcmWave(int rate, int channels, int bits, std::size_t dataBytes) {
    const auto frameBytes = static_cast<std::uint32_t>(channels * bits / 8);
    std::string out = "RIFF";
    putLe(out, 36 + static_cast<std::uint32_t>(dataBytes), 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, static_cast<std::uint32_t>(channels), 2);
    putLe(out, static_cast<std::uint32_t>(rate), 4);
    putLe(out, static_cast<std::uint32_t>(rate) * frameBytes, 4);
    putLe(out, frameBytes, 2);
    putLe(out, static_cast<std::uint32_t>(bits), 2);
    out += "data";
    putLe(out, static_cast<std::uint32_t>(dataBytes), 4);
    // Samples of 8 bits are unsigned in WAVE, so their silence is the midpoint 0x80; wider ones
    // are signed and rest at zero.
    out.append(dataBytes, bits == 8 ? '\x80' : '\0');
    return out;
}

std::string withDataSize(std::string wave, std::uint32_t claimed) {
    patchLe32(wave, kDataSizeAt, claimed);
    return wave;
}

std::string withRiffSize(std::string wave, std::uint32_t claimed) {
    patchLe32(wave, kRiffSizeAt, claimed);
    return wave;
}

std::string withListChunk(const std::string& wave) {
    std::string list = "LIST";
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literal, which makes the body 4 + 4 + 4 + 6 =
    // 18 bytes.
    const std::string body = "INFOINAM\x06\x00\x00\x00MrKuz\x00"s;
    putLe(list, static_cast<std::uint32_t>(body.size()), 4);
    list += body;
    std::string out = wave.substr(0, kFmtEnd) + list + wave.substr(kFmtEnd);
    patchLe32(out, kRiffSizeAt, static_cast<std::uint32_t>(out.size() - 8));
    return out;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open sets the stream's error state too, so this one check covers opening and
    // writing.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string pseudoRandomBytes(std::size_t count, std::uint32_t seed) {
    std::string out;
    // A seed of 0 stays 0 through every shift and xor, and would give nothing but zero bytes.
    std::uint32_t state = seed;
    while (out.size() < count) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        out.push_back(static_cast<char>(state & 0xffu));
    }
    return out;
}

} // namespace mrkuz::test
