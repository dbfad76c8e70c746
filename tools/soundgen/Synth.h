#pragma once

// A small synthesiser for the game's sound cues: oscillators, envelopes,
// filtered noise, plucked strings, FM bells and a little room reverb, all
// on mono float signals at one fixed sample rate.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mrkuz::soundgen {

constexpr int kRate = 44100;

using Signal = std::vector<float>;
// A function of the time in seconds since the start of a sound.
using Curve = std::function<double(double)>;

Signal silence(double seconds);
double duration(const Signal& s);
// Adds `src` scaled by `gain` into `dst` starting `at` seconds in; grows
// `dst` when `src` runs past its end.
void mix(Signal& dst, const Signal& src, double at, double gain = 1.0);
void scale(Signal& s, const Curve& gain);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double note(double midiNumber);

// Envelopes.
// Linear rise over `attack`, then exponential decay with time constant `tau`.
Curve strike(double attack, double tau);
// Linear rise over `attack`, full until `length`, then a smooth fall over `release`.
Curve gate(double length, double attack, double release);
// Straight line through the points (t, value), held flat beyond the ends.
Curve ramp(std::vector<std::pair<double, double>> points);
Curve constant(double value);

enum class Shape { Sine, Triangle, Square, Saw };

// A free-running oscillator whose frequency follows `freq`; square and saw
// are band-limited (PolyBLEP) so high notes do not alias.
Signal tone(double seconds, Shape shape, const Curve& freq, const Curve& env);

// FM bell: `ratio` sets the modulator against the carrier (non-integer gives
// a bell, 1 a soft electric piano); the modulation index starts at `index`
// and fades with the amplitude.
Signal bell(double seconds, double freq, double tau, double ratio = 1.4, double index = 2.5);

// Karplus-Strong plucked string, `decay` the seconds to fall by 60 dB.
Signal pluck(double seconds, double freq, double decay, std::uint32_t seed);

// Deterministic white noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
    float next();  // uniform in [-1, 1]
    double unit(); // uniform in [0, 1)

private:
    std::uint32_t state_;
};

Signal noise(double seconds, std::uint32_t seed, const Curve& env);

// RBJ biquad whose corner frequency and Q may change over time.
enum class Filter { LowPass, HighPass, BandPass };
void filter(Signal& s, Filter kind, const Curve& freq, double q = 0.707);

// Gentle saturation for weight without hard clipping.
void saturate(Signal& s, double drive);

// A small room: `wet` of reverberated sound mixed in; the tail extends the
// signal by `tail` seconds.
void reverb(Signal& s, double wet, double tail = 0.4);

// Shapes a finished cue for playing: removes DC, fades in and out briefly,
// brings the peak to -3 dBFS unless that would make it too loud overall.
void master(Signal& s);

// The cue as a 16-bit PCM mono RIFF/WAVE file.
std::string waveFile(const Signal& s);

} // namespace mrkuz::soundgen
