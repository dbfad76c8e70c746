/*
 * Builds mono sounds sample by sample and packs the result as a WAV byte string. The generators
 * return a new signal, while the effects rewrite the one they are given and mixing adds one signal
 * into another. Envelopes, pitches and filter corners are functions of time in seconds, evaluated
 * again for every sample. Oscillator phase, filter memory and noise state live inside a single
 * call, so equal arguments give equal samples. Levels may pass 1.0 along the way; mastering goes
 * last, just before encoding, because it sets the final gain and the encoder clips.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mrkuz::soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / kRate;

// Rounds to the nearest sample and turns negative times into 0, so 0.3 s gives 13230.
std::size_t samples(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRate)));
}

// PolyBLEP correction around the discontinuity of a phase in [0, 1).
double polyBlep(double phase, double step) {
    // Runs from -1 at the wrap to 0 one step later, and the branch below climbs from 0 to 1 just
    // before it. With step 0.01 and phase 0.005 the result is -0.25, which lifts a raw saw value
    // of -0.99 to -0.74. The two zones stay apart only while step is below 0.5.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// Shifting sends the low byte first whatever the byte order of the host.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

} // namespace

Signal silence(double seconds) {
    return Signal(samples(seconds), 0.0f);
}

double duration(const Signal& s) {
    return static_cast<double>(s.size()) / kRate;
}

// Overlaps simply add up, with no limiting. A 0.25 s sound placed at 0.07 in a 0.3 s one stretches
// it to 0.32 s.
void mix(Signal& dst, const Signal& src, double at, double gain) {
    const std::size_t start = samples(at);
    if (dst.size() < start + src.size()) {
        dst.resize(start + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[start + i] += static_cast<float>(gain * src[i]);
    }
}

void scale(Signal& s, const Curve& gain) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(s[i] * gain(static_cast<double>(i) * kDt));
    }
}

double note(double midiNumber) {
    return 440.0 * std::pow(2.0, (midiNumber - 69.0) / 12.0);
}

// Reaches exactly 1 at `attack`; with an attack of 0 the first branch is never taken and the sound
// starts at full level.
Curve strike(double attack, double tau) {
    return [attack, tau](double t) {
        if (t < attack) {
            return t / attack;
        }
        return std::exp(-(t - attack) / tau);
    };
}

Curve gate(double length, double attack, double release) {
    return [length, attack, release](double t) {
        const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        if (t <= length) {
            return rise;
        }
        const double x = (t - length) / release;
        if (x >= 1.0) {
            return 0.0;
        }
        return rise * 0.5 * (1.0 + std::cos(std::numbers::pi * x));
    };
}

Curve ramp(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double t) {
        if (t <= points.front().first) {
            return points.front().second;
        }
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (t <= points[i].first) {
                const auto [t0, v0] = points[i - 1];
                const auto [t1, v1] = points[i];
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
            }
        }
        return points.back().second;
    };
}

Curve constant(double value) {
    return [value](double) { return value; };
}

Signal tone(double seconds, Shape shape, const Curve& freq, const Curve& env) {
    Signal out(samples(seconds));
    double phase = 0.0;
    // Each half cycle of the square adds about 2 whatever the pitch, which gives a swing from -1
    // to 1. Starting at 0 leaves the wave off centre at first; the leak removes that offset with a
    // time constant of about 500 samples, or 11 ms.
    double triangle = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // Cycles per sample. The cap keeps the PolyBLEP zones apart and lets a single subtraction
        // wrap the phase.
        const double step = std::min(0.45, freq(t) * kDt);
        double value = 0.0;
        switch (shape) {
        case Shape::Sine:
            value = std::sin(kTwoPi * phase);
            break;
        case Shape::Saw:
            value = 2.0 * phase - 1.0 - polyBlep(phase, step);
            break;
        case Shape::Square:
        case Shape::Triangle: {
            double square = phase < 0.5 ? 1.0 : -1.0;
            // The square jumps up at phase 0 and down at 0.5, so the second correction is
            // subtracted and looks half a cycle ahead.
            square += polyBlep(phase, step);
            square -= polyBlep(std::fmod(phase + 0.5, 1.0), step);
            if (shape == Shape::Square) {
                value = square;
            } else {
                // A leaky integral of the square is a band-limited triangle.
                triangle = step * square * 4.0 + (1.0 - 0.002) * triangle;
                value = triangle;
            }
            break;
        }
        }
        out[i] = static_cast<float>(value * env(t));
        // Summing steps, rather than multiplying frequency by time, keeps the wave continuous when
        // the pitch moves.
        phase += step;
        if (phase >= 1.0) {
            phase -= 1.0;
        }
    }
    return out;
}

Signal bell(double seconds, double freq, double tau, double ratio, double index) {
    Signal out(samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double attack = std::min(1.0, t / 0.002);
        const double amp = attack * std::exp(-t / tau);
        // The modulation decays 2.5 times as fast as the amplitude, so the bright overtones die
        // first and a nearly pure sine remains.
        const double mod = index * std::exp(-t / (0.4 * tau)) * std::sin(kTwoPi * ratio * freq * t);
        out[i] = static_cast<float>(amp * std::sin(kTwoPi * freq * t + mod));
    }
    return out;
}

Signal pluck(double seconds, double freq, double decay, std::uint32_t seed) {
    Signal out(samples(seconds));
    // Loop delay = whole samples + half a sample of averaging + allpass fraction.
    const double period = static_cast<double>(kRate) / freq - 0.5;
    // Subtracting 0.1 keeps the fraction between 0.1 and 1.1, away from 0 where the allpass
    // coefficient would reach 1 and its pole the edge of stability. At 523.25 Hz the period is
    // 83.78, giving length 83, fraction 0.78 and coefficient 0.12. `freq` must be low enough to
    // leave a length of at least 1.
    const auto length = static_cast<std::size_t>(std::floor(period - 0.1));
    const double fraction = period - static_cast<double>(length);
    const double coeff = (1.0 - fraction) / (1.0 + fraction);
    // The loop runs `freq * decay` times in `decay` seconds, and that many losses multiply to
    // 0.001, or -60 dB.
    const double loss = std::pow(0.001, 1.0 / (freq * decay));

    Noise noise(seed);
    std::vector<double> line(length);
    // Smoothed noise gives a rounder, less wiry attack than raw noise.
    double smooth = 0.0;
    double smoother = 0.0;
    // Starts just above zero so that the division below is always defined.
    double largest = 1e-9;
    for (double& v : line) {
        smooth = 0.7 * smooth + 0.3 * noise.next();
        smoother = 0.7 * smoother + 0.3 * smooth;
        v = smoother;
        largest = std::max(largest, std::fabs(v));
    }
    for (double& v : line) {
        v /= largest;
    }
    std::size_t pos = 0;
    double previous = 0.0;
    double apIn = 0.0;
    double apOut = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double current = line[pos];
        out[i] = static_cast<float>(current);
        // Averaging neighbours damps high harmonics more on every pass, so the string mellows as
        // it rings.
        const double averaged = loss * 0.5 * (current + previous);
        previous = current;
        // First-order allpass tunes the loop to the exact pitch.
        const double tuned = coeff * averaged + apIn - coeff * apOut;
        apIn = averaged;
        apOut = tuned;
        line[pos] = tuned;
        pos = (pos + 1) % length;
    }
    // The line starts at an arbitrary noise value, so a 1 ms rise avoids a click.
    scale(out, [](double t) { return std::min(1.0, t / 0.001); });
    filter(out, Filter::LowPass, constant(std::min(9000.0, 8.0 * freq)), 0.7);
    return out;
}

float Noise::next() {
    return static_cast<float>(unit() * 2.0 - 1.0);
}

double Noise::unit() {
    // Xorshift never leaves zero once there, which is why the constructor replaces a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
}

Signal noise(double seconds, std::uint32_t seed, const Curve& env) {
    Signal out(samples(seconds));
    Noise source(seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(source.next() * env(static_cast<double>(i) * kDt));
    }
    return out;
}

void filter(Signal& s, Filter kind, const Curve& freq, double q) {
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Above half the sample rate sin(w) turns negative and the feedback would grow without
        // bound.
        const double f = std::clamp(freq(static_cast<double>(i) * kDt), 10.0, 0.45 * kRate);
        const double w = kTwoPi * f * kDt;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        double b0 = 0.0, b1 = 0.0, b2 = 0.0;
        switch (kind) {
        case Filter::LowPass:
            b0 = (1.0 - c) / 2.0;
            b1 = 1.0 - c;
            b2 = b0;
            break;
        case Filter::HighPass:
            b0 = (1.0 + c) / 2.0;
            b1 = -(1.0 + c);
            b2 = b0;
            break;
        case Filter::BandPass:
            // Unity gain at the centre.
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        }
        const double a0 = 1.0 + alpha;
        const double a1 = -2.0 * c;
        const double a2 = 1.0 - alpha;
        const double x0 = s[i];
        const double y0 = (b0 * x0 + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        // Shift the older value first, or both history slots would hold the newest sample.
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
        s[i] = static_cast<float>(y0);
    }
}

void saturate(Signal& s, double drive) {
    // Dividing by tanh(drive) keeps 1 at 1 while raising the middle: with drive 2, 0.5 becomes
    // about 0.79. `drive` must not be 0.
    const double norm = std::tanh(drive);
    for (float& v : s) {
        v = static_cast<float>(std::tanh(drive * v) / norm);
    }
}

void reverb(Signal& s, double wet, double tail) {
    const std::size_t dryLength = s.size();
    // The added silence feeds the loop below zeros, so the echoes ring out into it.
    s.resize(dryLength + samples(tail), 0.0f);

    // Schroeder's design: parallel damped combs, then allpasses in series.
    struct Comb {
        std::vector<double> line;
        std::size_t pos = 0;
        double store = 0.0;
    };
    // Delays in samples, so their times depend on kRate; 1116 is about 25 ms. Unequal lengths keep
    // the echoes from piling up on the same instants.
    const std::size_t combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
    const std::size_t allpassLengths[] = {556, 441, 341};
    std::vector<Comb> combs;
    for (std::size_t length : combLengths) {
        combs.push_back({std::vector<double>(length, 0.0)});
    }
    std::vector<std::vector<double>> allpasses;
    std::vector<std::size_t> allpassPos(std::size(allpassLengths), 0);
    for (std::size_t length : allpassLengths) {
        allpasses.emplace_back(length, 0.0);
    }
    // Must stay below 1 for the echoes to die away; the damping filter never adds gain of its own.
    const double feedback = 0.78;
    const double damping = 0.35;

    for (std::size_t i = 0; i < s.size(); ++i) {
        const double input = s[i] * 0.1;
        double sum = 0.0;
        for (Comb& comb : combs) {
            const double out = comb.line[comb.pos];
            comb.store = out * (1.0 - damping) + comb.store * damping;
            comb.line[comb.pos] = input + comb.store * feedback;
            comb.pos = (comb.pos + 1) % comb.line.size();
            sum += out;
        }
        for (std::size_t a = 0; a < allpasses.size(); ++a) {
            std::vector<double>& line = allpasses[a];
            const double buffered = line[allpassPos[a]];
            // Store before `sum` is overwritten, since the line needs this stage's input.
            line[allpassPos[a]] = sum + buffered * 0.5;
            sum = buffered - sum;
            allpassPos[a] = (allpassPos[a] + 1) % line.size();
        }
        // The dry part drops by only half of `wet`: 0.2 leaves 0.9 of it.
        s[i] = static_cast<float>(s[i] * (1.0 - 0.5 * wet) + sum * wet);
    }
}

void master(Signal& s) {
    if (s.empty()) {
        return;
    }
    // Remove DC and sub-audible rumble.
    filter(s, Filter::HighPass, constant(25.0));

    // The quarter limit stops the fades from overlapping. A 0.05 s sound has 2205 samples, so its
    // fade-out shrinks from 1323 to 551.
    const std::size_t fadeIn = std::min(s.size() / 4, samples(0.004));
    const std::size_t fadeOut = std::min(s.size() / 4, samples(0.030));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        s[i] = static_cast<float>(s[i] * static_cast<double>(i) / static_cast<double>(fadeIn));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(fadeOut);
        s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * x * x);
    }

    double peak = 0.0;
    for (float v : s) {
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
    }
    // Pure silence has no peak to divide by.
    if (peak <= 0.0) {
        return;
    }
    // Loudness is judged over the busiest 100 ms so that a short sharp cue
    // and a long steady hiss come out alike to the ear.
    // Deep bass counts for less, as it does for the ear and small speakers.
    Signal heard = s;
    // Only this copy loses its bass; it is measured and then dropped.
    filter(heard, Filter::HighPass, constant(150.0), 0.5);
    const std::size_t window = std::min(s.size(), samples(0.1));
    double windowEnergy = 0.0;
    double loudest = 0.0;
    // A running sum adds the newest square and drops the one leaving the window, so no window is
    // summed afresh. Sounds under 100 ms are measured whole.
    for (std::size_t i = 0; i < heard.size(); ++i) {
        windowEnergy += static_cast<double>(heard[i]) * heard[i];
        if (i >= window) {
            windowEnergy -= static_cast<double>(heard[i - window]) * heard[i - window];
        }
        loudest = std::max(loudest, windowEnergy);
    }
    const double rms = std::sqrt(loudest / static_cast<double>(window));
    const double peakTarget = std::pow(10.0, -3.0 / 20.0);
    const double rmsCeiling = std::pow(10.0, -14.0 / 20.0);
    // The smaller gain meets both limits. With peak 0.5 and RMS 0.2 the choices are 1.42 and 1.0,
    // so loudness decides and the peak stays below -3 dBFS.
    const double gain = std::min(peakTarget / peak, rmsCeiling / rms);
    for (float& v : s) {
        v = static_cast<float>(v * gain);
    }
}

std::string waveFile(const Signal& s) {
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: 36 more header bytes plus the samples.
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);        // fmt chunk size
    putLe(out, 1, 2);         // PCM
    putLe(out, 1, 2);         // mono
    putLe(out, kRate, 4);     // sample rate
    putLe(out, kRate * 2, 4); // bytes per second
    putLe(out, 2, 2);         // bytes per frame
    putLe(out, 16, 2);        // bits per sample
    out += "data";
    putLe(out, dataBytes, 4);
    for (float v : s) {
        // Without the clamp, values beyond full scale would not fit 16 bits and would wrap to the
        // opposite sign.
        const double clamped = std::clamp(static_cast<double>(v), -1.0, 1.0);
        const auto sample = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        putLe(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

} // namespace mrkuz::soundgen
