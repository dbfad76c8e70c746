/*
 * Builds the game's sound effects from oscillators and noise, with no recorded samples. cue()
 * picks one builder for the cue asked for. The builder starts from silence or a first layer, mixes
 * in further layers at a start time in seconds and a level, may add reverb, and ends in fit(),
 * which sets the exact length. Small instruments such as brass(), chip() and reed() sit between
 * the synthesis primitives and the cues. Random numbers come from generators with fixed seeds,
 * local to each call, so no state passes from one cue to the next.
 */
#include "Cues.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace mrkuz::soundgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Note numbers used below (MIDI: 60 = middle C).
enum : int {
    // The enum is unscoped with an int base so that note numbers can take part in arithmetic: F3 -
    // 12 is 41, the F an octave lower, and C7 + 2 is D7.
    E2 = 40,
    G2 = 43,
    C3 = 48,
    E3 = 52,
    F3 = 53,
    Fs3 = 54,
    G3 = 55,
    C4 = 60,
    E4 = 64,
    G4 = 67,
    A4 = 69,
    B4 = 71,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    G5 = 79,
    A5 = 81,
    B5 = 83,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    G6 = 91,
    A6 = 93,
    B6 = 95,
    C7 = 96,
    D7 = 98,
    E7 = 100
};

// Cuts or pads a cue to exactly `seconds`, fading out over the last `fade`.
Signal fit(Signal s, double seconds, double fade = 0.12) {
    // The cast drops any fraction of a sample. Samples added at the end are zero, so a cue that is
    // too short ends in silence.
    s.resize(static_cast<std::size_t>(seconds * kRate), 0.0f);
    const double end = seconds;
    scale(s, [end, fade](double t) {
        // x is the share of the fade still to come: 1 where it starts, 0 at the end. The raised
        // cosine gives 1, then 0.5 halfway, then 0, so there is no corner at either side. max()
        // holds the gain at 0 should t pass the end.
        const double x = (end - t) / fade;
        return x >= 1.0 ? 1.0 : 0.5 * (1.0 - std::cos(kPi * std::max(0.0, x)));
    });
    // Runs after the cut and the fade, so it works on the cue as it will be heard and not on a
    // tail that has been cut away.
    master(s);
    return s;
}

// A slow random drift in [-depth, depth], new target every `step` seconds.
Curve wander(std::uint32_t seed, double step, double depth) {
    Noise rng(seed);
    std::vector<std::pair<double, double>> points;
    // The points reach almost 3 s, well past the longest sound that drifts, the 1.8 s of
    // cueBossGrumble(). A longer cue would need a higher limit. The step must be above zero, or
    // the loop never ends.
    for (double t = 0.0; t < 3.0; t += step) {
        points.emplace_back(t, depth * rng.next());
    }
    return ramp(std::move(points));
}

// The pitch stays steady until `delay`, then the swing grows to its full depth over 0.2 s. With
// brass()'s delay of 0.12 s it is complete at 0.32 s, so short notes hardly show it. A depth of 0
// gives a constant pitch.
Curve vibrato(double freq, double depth, double rate, double delay) {
    return [=](double t) {
        const double fadeIn = std::clamp((t - delay) / 0.2, 0.0, 1.0);
        return freq * (1.0 + depth * fadeIn * std::sin(2.0 * kPi * rate * t));
    };
}

// Warm brass: two slightly detuned saws, brightness opening with the attack.
Signal brass(double length, double freq, double vibratoDepth = 0.0) {
    // The note sounds for `length` and then dies away, so the signal is 0.09 s longer than asked.
    // Callers that place notes close together get a slight overlap.
    const double release = 0.09;
    const double total = length + release;
    const Curve env = gate(length, 0.025, release);
    const Curve pitch = vibrato(freq, vibratoDepth, 5.5, 0.12);
    Signal s = tone(total, Shape::Saw, pitch, env);
    // The second saw runs 0.35% sharp and follows the same vibrato, so the two beat slowly against
    // each other: at 400 Hz, 1.4 times a second.
    mix(s,
        tone(
            total, Shape::Saw, [pitch](double t) { return pitch(t) * 1.0035; }, env),
        0, 0.7);
    filter(
        s, Filter::LowPass,
        [freq](double t) {
            // The cutoff starts at the note's own frequency, opens within 35 ms to about 5.5 times
            // that, and settles towards 1 + 5 * 0.55 = 3.75 times as the exponential dies. The
            // 7000 Hz limit takes effect only for notes above roughly 1260 Hz.
            const double open = std::min(1.0, t / 0.035);
            const double settle = 0.55 + 0.45 * std::exp(-t / 0.15);
            return std::min(7000.0, freq * (1.0 + 5.0 * open * settle));
        },
        0.8);
    return s;
}

// The soft square of an old home computer.
Signal chip(double length, double freq) {
    Signal s = tone(length + 0.03, Shape::Square, constant(freq), gate(length, 0.004, 0.03));
    // The cutoff follows the note at 3.5 times its frequency until the 4500 Hz limit takes over,
    // at about 1286 Hz, so the highest notes come out rounder.
    filter(s, Filter::LowPass, constant(std::min(4500.0, freq * 3.5)), 0.7);
    return s;
}

// A mellow reed: odd harmonics only, rounded off.
Signal reed(double length, const Curve& freq) {
    // Takes a curve and not a number so that a note can glide, as the second one in cueQuestion()
    // does. The signal lasts 0.1 s beyond `length` for the release.
    Signal s = tone(length + 0.1, Shape::Square, freq, gate(length, 0.04, 0.1));
    // At 2.5 times the pitch the cutoff lies between the fundamental and the third harmonic, the
    // next one a square wave has. It follows glides, so the tone colour stays the same.
    filter(
        s, Filter::LowPass, [freq](double t) { return 2.5 * freq(t); }, 0.7);
    return s;
}

// A plucked note doubled by a quiet bell an octave up, for bright tunes.
Signal glock(double seconds, double freq, std::uint32_t seed) {
    // The decay times are shares of `seconds`, so a longer note also rings longer.
    Signal s = pluck(seconds, freq, 0.8 * seconds, seed);
    mix(s, bell(seconds, 2.0 * freq, 0.25 * seconds, 2.0, 0.8), 0, 0.25);
    return s;
}

// A very short burst of noise, narrowed to a band around `centre`, which gives it a rough pitch.
// Clock ticks, fuse sparks, latches and keys are built on it.
Signal click(double seconds, double tau, double centre, std::uint32_t seed) {
    Signal s = noise(seconds, seed, strike(0.0003, tau));
    filter(s, Filter::BandPass, constant(centre), 1.5);
    return s;
}

Signal cueWinningFanfare() {
    struct Note {
        double at, length;
        int pitch;
    };
    const Note melody[] = {{0.00, 0.11, G4}, {0.13, 0.11, C5}, {0.26, 0.11, E5},
                           {0.39, 0.24, G5}, {0.66, 0.11, E5}, {0.79, 0.90, G5}};
    Signal s = silence(1.9);
    for (const Note& n : melody) {
        // Only the last note is longer than 0.5 s, so it alone gets vibrato. The chord and the
        // drum below enter with it at 0.79 s.
        mix(s, brass(n.length, note(n.pitch), n.length > 0.5 ? 0.006 : 0.0), n.at, 0.45);
    }
    for (int pitch : {C3, C4, E4, G4}) {
        mix(s, brass(0.90, note(pitch)), 0.79, 0.18);
    }
    // A timpani stroke under the last chord.
    Signal drum = tone(0.8, Shape::Sine, ramp({{0, 110}, {0.05, 98}}), strike(0.004, 0.25));
    mix(s, drum, 0.79, 0.5);
    // Reverb comes before fit(), here and in the other cues that use it, so the final fade also
    // takes the echo down to silence.
    reverb(s, 0.22, 0.1);
    return fit(s, 1.9, 0.15);
}

Signal cueHintSparkle() {
    const int pitches[] = {C6, D6, E6, G6, A6, C7, D7, E7};
    Signal s = silence(1.1);
    double at = 0.0;
    for (int pitch : pitches) {
        mix(s, bell(0.6, note(pitch), 0.16, 3.0, 1.2), at, 0.3);
        // The bells start 55 ms apart but last 0.6 s, so they ring into each other. The eighth
        // starts at 0.385 s and ends at 0.985 s, inside the 1.1 s.
        at += 0.055;
    }
    Signal shimmer = noise(0.8, 11, strike(0.25, 0.2));
    filter(shimmer, Filter::HighPass, constant(7000.0), 0.7);
    mix(s, shimmer, 0.05, 0.06);
    reverb(s, 0.3);
    return fit(s, 1.1, 0.2);
}

Signal cueItemChime() {
    Signal s = bell(0.8, note(E6), 0.22, 1.4, 1.8);
    // B6 is a fifth above E6 and comes 90 ms later; the quiet sine on E5, an octave below the
    // first bell, gives the pair some body.
    mix(s, bell(0.7, note(B6), 0.26, 1.4, 1.6), 0.09, 0.9);
    mix(s, tone(0.7, Shape::Sine, constant(note(E5)), strike(0.005, 0.2)), 0.0, 0.25);
    reverb(s, 0.2);
    return fit(s, 0.85, 0.15);
}

Signal cueComputerWorks() {
    const int chatter[] = {E5, C6, G5, E6, C5, G6, A5, D6};
    Signal s = silence(1.05);
    double at = 0.0;
    for (int pitch : chatter) {
        // A blip lasts 0.045 s plus chip()'s 0.03 s release, 5 ms more than the step, so the
        // chatter has no gaps. The last one ends at 0.565 s, before the answer at 0.62 s.
        mix(s, chip(0.045, note(pitch)), at, 0.35);
        at += 0.07;
    }
    // "Boop-beep": the machine agrees.
    mix(s, chip(0.11, note(C5)), 0.62, 0.45);
    mix(s, chip(0.20, note(C6)), 0.78, 0.45);
    reverb(s, 0.1);
    return fit(s, 1.05, 0.06);
}

Signal cuePaperRustle() {
    Signal s = silence(0.9);
    // One generator supplies the place, length, band and level of each grain in turn. Adding,
    // removing or reordering a draw changes every grain after it.
    Noise rng(4);
    for (int k = 0; k < 48; ++k) {
        const double at = 0.7 * rng.unit();
        const double length = 0.01 + 0.03 * rng.unit();
        // The seed differs for each grain; with a shared one the grains would be cut from the same
        // noise.
        Signal grain = noise(length, 100 + k, strike(0.002, length / 3.0));
        filter(grain, Filter::BandPass, constant(1500.0 + 4000.0 * rng.unit()), 1.2);
        mix(s, grain, at, 0.3 + 0.7 * rng.unit());
    }
    Signal bed = noise(0.75, 7, gate(0.6, 0.05, 0.15));
    filter(bed, Filter::BandPass, constant(3000.0), 0.5);
    // The drift goes from -1 to 1, so the gain moves between 0 and 1 and breaks the even noise
    // into crackles.
    scale(bed, [crackle = wander(8, 0.02, 1.0)](double t) { return 0.5 + 0.5 * crackle(t); });
    mix(s, bed, 0.0, 0.2);
    // The letter slides out at the end.
    Signal swish = noise(0.25, 9, gate(0.12, 0.08, 0.12));
    filter(swish, Filter::BandPass, ramp({{0, 1200}, {0.25, 4000}}), 1.0);
    mix(s, swish, 0.6, 0.5);
    return fit(s, 0.9, 0.08);
}

Signal cueFoundIt() {
    const int arpeggio[] = {G5, B5, D6, G6};
    Signal s = silence(1.2);
    double at = 0.0;
    for (int pitch : arpeggio) {
        mix(s, bell(0.9, note(pitch), 0.3, 2.0, 1.5), at, 0.3);
        at += 0.07;
    }
    // The loop leaves `at` at 0.28, so this top note falls on the next step of the arpeggio,
    // quieter than the others.
    mix(s, bell(0.9, note(D7), 0.4, 2.0, 1.0), 0.28, 0.15);
    reverb(s, 0.25);
    return fit(s, 1.2, 0.25);
}

Signal cueToiletFlush() {
    Signal s = silence(2.0);
    // The handle.
    Signal handle = noise(0.03, 21, strike(0.0005, 0.006));
    filter(handle, Filter::LowPass, constant(2500.0), 0.7);
    mix(s, handle, 0.0, 0.6);
    mix(s, tone(0.06, Shape::Sine, constant(330.0), strike(0.001, 0.015)), 0.0, 0.4);
    // The rush of water, swirling down.
    const Curve rush = ramp({{0, 0}, {0.08, 0}, {0.3, 1}, {1.1, 0.9}, {1.95, 0}});
    Signal water = noise(2.0, 22, rush);
    filter(water, Filter::LowPass, ramp({{0, 500}, {0.35, 2800}, {1.0, 1700}, {1.95, 450}}), 0.7);
    mix(s, water, 0.0, 0.8);
    // A seed of its own keeps this layer from being a copy of the water. Its narrow band swings
    // between 350 and 1050 Hz, 2.5 times a second.
    Signal swirl = noise(2.0, 23, rush);
    filter(
        swirl, Filter::BandPass,
        [](double t) { return 700.0 + 350.0 * std::sin(2.0 * kPi * 2.5 * t); }, 3.0);
    mix(s, swirl, 0.0, 0.9);
    // Gurgles as the bowl empties.
    Noise rng(24);
    for (int k = 0; k < 14; ++k) {
        const double at = 0.9 + 0.85 * rng.unit();
        const double low = 220.0 + 150.0 * rng.unit();
        // Each bubble rises quickly to 2.6 times its starting pitch, for example from 220 to 572
        // Hz in 35 ms.
        Signal bubble =
            tone(0.05, Shape::Sine, ramp({{0, low}, {0.035, low * 2.6}}), strike(0.003, 0.012));
        mix(s, bubble, at, 0.18);
    }
    reverb(s, 0.15, 0.0);
    return fit(s, 2.0, 0.3);
}

// A sine falling from 150 to 80 Hz gives the weight, a short 230 Hz tone the wood, and filtered
// noise the contact. There is no seed to pass, so the two knocks of cueBlockedDoor() differ only
// in time and level.
Signal knock() {
    Signal s = tone(0.25, Shape::Sine, ramp({{0, 150}, {0.06, 80}}), strike(0.002, 0.05));
    mix(s, tone(0.1, Shape::Sine, constant(230.0), strike(0.001, 0.018)), 0, 0.3);
    Signal thud = noise(0.06, 31, strike(0.001, 0.012));
    filter(thud, Filter::LowPass, constant(1200.0), 0.7);
    mix(s, thud, 0, 0.6);
    return s;
}

Signal cueBlockedDoor() {
    Signal s = silence(0.7);
    mix(s, knock(), 0.0, 1.0);
    mix(s, knock(), 0.15, 0.9);
    // A low, muted buzz: no way through.
    Signal buzz = tone(0.32, Shape::Square, constant(note(G2)), gate(0.22, 0.01, 0.1));
    filter(buzz, Filter::LowPass, constant(500.0), 0.7);
    mix(s, buzz, 0.36, 0.35);
    return fit(s, 0.7, 0.08);
}

Signal cueClock() {
    Signal s = silence(1.9);
    for (int k = 0; k < 4; ++k) {
        // Even and odd strokes differ in pitch, which makes tick and tock. The added sine lies an
        // octave below the centre of the noise.
        const double centre = k % 2 == 0 ? 3200.0 : 2400.0;
        Signal tick = click(0.03, 0.004, centre, 40 + k);
        mix(tick, tone(0.03, Shape::Sine, constant(centre / 2.0), strike(0.0005, 0.004)), 0, 0.3);
        mix(s, tick, 0.22 * k, 1.0);
    }
    // Ding-dong.
    for (auto [at, pitch] : {std::pair{0.85, E5}, std::pair{1.2, C5}}) {
        // The second chime would ring until 2.1 s; fit() ends it at 1.9 s with a fade that starts
        // at 1.65 s.
        Signal chime = bell(0.9, note(pitch), 0.35, 3.5, 1.2);
        mix(chime, tone(0.9, Shape::Sine, constant(note(pitch)), strike(0.005, 0.4)), 0, 0.6);
        mix(s, chime, at, 0.45);
    }
    reverb(s, 0.2, 0.0);
    return fit(s, 1.9, 0.25);
}

Signal cueFuseHiss() {
    Signal s = silence(1.3);
    Signal hiss = noise(1.3, 51, ramp({{0, 0}, {0.03, 0.7}, {1.1, 0.7}, {1.3, 0}}));
    scale(hiss, [sputter = wander(52, 0.03, 1.0)](double t) { return 0.7 + 0.3 * sputter(t); });
    // The two filters in a row leave the band between about 3500 and 9000 Hz.
    filter(hiss, Filter::HighPass, constant(3500.0), 0.7);
    filter(hiss, Filter::LowPass, constant(9000.0), 0.7);
    mix(s, hiss, 0.0, 0.5);
    Noise rng(53);
    for (int k = 0; k < 40; ++k) {
        mix(s, click(0.006, 0.0008, 2500.0 + 3000.0 * rng.unit(), 600 + k), 1.2 * rng.unit(),
            0.6 + 0.6 * rng.unit());
    }
    // Something is not right here: two low, creeping notes.
    mix(s, reed(0.2, constant(note(E2))), 0.15, 0.35);
    // F3 - 12 is 41, one semitone above the E2 before it; that narrow step makes the pair uneasy.
    mix(s, reed(0.35, constant(note(F3 - 12))), 0.55, 0.35);
    return fit(s, 1.3, 0.2);
}

Signal vibe(double seconds, double freq) {
    Signal s = bell(seconds, freq, 0.55, 1.0, 0.6);
    mix(s, bell(seconds, 4.0 * freq, 0.12, 1.0, 0.2), 0, 0.15);
    // Swings the level between 0.7 and 1.3, 5.5 times a second, on both bells together, like the
    // turning discs of a vibraphone.
    scale(s, [](double t) { return 1.0 + 0.3 * std::sin(2.0 * kPi * 5.5 * t); });
    return s;
}

Signal cueAppetising() {
    Signal s = silence(1.4);
    // Each note starts 0.12 s after the one before and is 0.1 s shorter, so the chord builds up
    // step by step but dies away nearly as one, between 1.30 and 1.34 s.
    mix(s, vibe(1.3, note(C5)), 0.0, 0.3);
    mix(s, vibe(1.2, note(E5)), 0.12, 0.3);
    mix(s, vibe(1.1, note(G5)), 0.24, 0.3);
    // "Mmm", hummed with a lift in the middle.
    Signal hum =
        tone(1.0, Shape::Triangle, ramp({{0, 196}, {0.4, 233}, {1.0, 185}}), gate(0.7, 0.15, 0.3));
    filter(hum, Filter::LowPass, constant(700.0), 0.7);
    mix(s, hum, 0.3, 0.4);
    reverb(s, 0.2);
    return fit(s, 1.4, 0.3);
}

Signal cueQuestion() {
    Signal s = silence(0.85);
    mix(s, reed(0.25, constant(note(G4))), 0.0, 0.5);
    // Holds C5 for 0.15 s and then slides up to D5, like a voice rising at the end of a question.
    mix(s, reed(0.38, ramp({{0, note(C5)}, {0.15, note(C5)}, {0.38, note(D5)}})), 0.3, 0.5);
    reverb(s, 0.15);
    return fit(s, 0.85, 0.1);
}

Signal cueKettle() {
    const double length = 1.6;
    // The whistle climbs from 1150 Hz towards 1650 Hz and is near 1466 Hz after 0.35 s. A regular
    // 6 Hz vibrato and a slow random drift lie on top. The overtone and the breath noise use the
    // same curve, so they stay in tune with it.
    const Curve pitch = [drift = wander(61, 0.1, 0.004)](double t) {
        const double rise = 1150.0 + 500.0 * (1.0 - std::exp(-t / 0.35));
        return rise * (1.0 + 0.006 * std::sin(2.0 * kPi * 6.0 * t) + drift(t));
    };
    const Curve level = ramp({{0, 0}, {0.45, 0.75}, {1.3, 1.0}, {1.6, 0.0}});
    Signal s = tone(length, Shape::Sine, pitch, level);
    mix(s,
        tone(
            length, Shape::Sine, [pitch](double t) { return 2.0 * pitch(t); }, level),
        0, 0.06);
    // Applied before the breath and steam are mixed in, so only the whistle flutters.
    scale(s, [](double t) { return 1.0 + 0.1 * std::sin(2.0 * kPi * 13.0 * t); });
    Signal breath = noise(length, 62, level);
    filter(breath, Filter::BandPass, pitch, 6.0);
    mix(s, breath, 0, 0.6);
    Signal steam = noise(length, 63, ramp({{0, 0.3}, {1.3, 1.0}, {1.6, 0.0}}));
    filter(steam, Filter::HighPass, constant(2500.0), 0.7);
    mix(s, steam, 0, 0.04);
    return fit(s, length, 0.2);
}

// Uses two seeds, `seed` for the noise and `seed + 1` for the grit, so callers should step by two,
// as cueMunch() does with 71, 73 and 75.
Signal crunch(std::uint32_t seed) {
    Signal s = noise(0.1, seed, strike(0.003, 0.03));
    scale(s, [grit = wander(seed + 1, 0.005, 1.0)](double t) { return 0.55 + 0.45 * grit(t); });
    filter(s, Filter::BandPass, constant(1400.0), 0.8);
    filter(s, Filter::LowPass, constant(3500.0), 0.7);
    return s;
}

Signal cueMunch() {
    Signal s = silence(1.4);
    mix(s, crunch(71), 0.0, 0.9);
    mix(s, crunch(73), 0.14, 0.8);
    mix(s, crunch(75), 0.28, 0.6);
    const int jingle[] = {C5, E5, G5, C6};
    double at = 0.48;
    for (int pitch : jingle) {
        // The closing C6 is held longer than the others. It would last until 1.68 s, and fit()
        // fades it out by 1.4 s.
        mix(s, glock(pitch == C6 ? 0.9 : 0.4, note(pitch), 80 + pitch), at, 0.5);
        at += 0.1;
    }
    reverb(s, 0.15);
    return fit(s, 1.4, 0.25);
}

Signal cueHurriedHmm() {
    const int run[] = {A4, C5, A4, C5, B4, D5};
    Signal s = silence(0.95);
    double at = 0.0;
    for (int pitch : run) {
        mix(s, pluck(0.2, note(pitch), 0.15, 90 + pitch), at, 0.55);
        at += 0.065;
    }
    // The hum enters at 0.45 s, while the last pluck still sounds. It holds A4 briefly and then
    // glides up a fifth to E5.
    Signal hmm =
        tone(0.4, Shape::Triangle, ramp({{0, note(A4)}, {0.12, note(A4)}, {0.3, note(E5)}}),
             gate(0.28, 0.03, 0.1));
    filter(hmm, Filter::LowPass, constant(1500.0), 0.7);
    mix(s, hmm, 0.45, 0.6);
    reverb(s, 0.1);
    return fit(s, 0.95, 0.1);
}

Signal cueConfident() {
    Signal s = silence(1.1);
    const std::pair<double, int> rising[] = {{0.0, C4}, {0.11, E4}, {0.22, G4}};
    for (auto [at, pitch] : rising) {
        mix(s, brass(0.09, note(pitch)), at, 0.45);
    }
    // 0.33 s is the next 0.11 s step after the rising notes, so the held chord arrives in rhythm.
    // Only its top note has vibrato.
    mix(s, brass(0.6, note(C5), 0.005), 0.33, 0.5);
    mix(s, brass(0.6, note(E4)), 0.33, 0.2);
    mix(s, pluck(0.7, note(C3), 0.6, 150), 0.33, 0.5);
    reverb(s, 0.18);
    return fit(s, 1.1, 0.15);
}

// One snap of a lock: a click, a short metallic ring at `base` and a low thump. cueBriefcase()
// plays it twice with another pitch and seed, so the two locks do not sound alike.
Signal latch(double base, std::uint32_t seed) {
    Signal s = click(0.006, 0.001, 4500.0, seed);
    mix(s, bell(0.08, base, 0.012, 1.53, 1.0), 0, 0.5);
    mix(s, tone(0.08, Shape::Sine, constant(160.0), strike(0.001, 0.02)), 0, 0.5);
    return s;
}

Signal cueBriefcase() {
    Signal s = silence(0.45);
    mix(s, latch(2600.0, 101), 0.0, 1.0);
    mix(s, latch(2900.0, 102), 0.11, 0.9);
    // The lid settles.
    Signal lid = noise(0.1, 103, strike(0.002, 0.03));
    filter(lid, Filter::LowPass, constant(800.0), 0.7);
    mix(s, lid, 0.25, 0.6);
    mix(s, tone(0.1, Shape::Sine, constant(120.0), strike(0.002, 0.03)), 0.25, 0.4);
    reverb(s, 0.08, 0.0);
    return fit(s, 0.45, 0.05);
}

Signal cueCongratulation() {
    Signal s = silence(1.9);
    const std::pair<double, int> tune[] = {{0.0, C5}, {0.1, E5},  {0.2, G5},
                                           {0.3, C6}, {0.45, G5}, {0.55, C6}};
    for (auto [at, pitch] : tune) {
        mix(s, glock(0.5, note(pitch), 110 + pitch), at, 0.45);
    }
    for (int pitch : {C6, E6, G6}) {
        // Starting at 0.7 s and lasting 1.2 s, the chord reaches exactly to the end of the cue.
        Signal ring = glock(1.2, note(pitch), 130 + pitch);
        scale(ring, [](double t) { return 1.0 + 0.25 * std::sin(2.0 * kPi * 6.0 * t); });
        mix(s, ring, 0.7, 0.3);
    }
    for (int k = 0; k < 6; ++k) {
        // The notes climb in whole tones and start over after four: 96, 98, 100, 102, 96, 98.
        mix(s, bell(0.4, note(C7 + 2 * (k % 4)), 0.1, 2.0, 0.6), 0.75 + 0.08 * k, 0.08);
    }
    reverb(s, 0.25, 0.0);
    return fit(s, 1.9, 0.35);
}

Signal cueKeys() {
    Signal s = silence(0.9);
    Noise rng(121);
    // The partials are not whole multiples of the base, so each clink sounds like metal and not
    // like a musical note. The highest can reach 4800 * 2.56 = 12288 Hz, and kRate must be more
    // than twice that to carry it.
    const double ratios[] = {1.0, 1.47, 2.09, 2.56};
    const double levels[] = {1.0, 0.6, 0.4, 0.25};
    for (int k = 0; k < 22; ++k) {
        // The power above 1 crowds the clinks towards the start: a draw of 0.5 becomes about 0.41
        // and lands at 0.26 s, where an even spread would give 0.32 s.
        const double at = 0.02 + 0.6 * std::pow(rng.unit(), 1.3);
        const double base = 2400.0 + 2400.0 * rng.unit();
        const double tau = 0.03 + 0.08 * rng.unit();
        Signal clink = silence(0.3);
        for (int p = 0; p < 4; ++p) {
            mix(clink, tone(0.3, Shape::Sine, constant(base * ratios[p]), strike(0.0005, tau)), 0,
                levels[p]);
        }
        mix(clink, click(0.01, 0.001, 6000.0, 200 + k), 0, 0.5);
        mix(s, clink, at, 0.2 + 0.3 * rng.unit());
    }
    reverb(s, 0.15, 0.0);
    return fit(s, 0.9, 0.15);
}

Signal cueUmbrella() {
    Signal s = silence(0.85);
    Signal whoosh = noise(0.5, 131, ramp({{0, 0}, {0.3, 1}, {0.45, 0.6}, {0.5, 0}}));
    // The band sweeps upwards until 0.45 s, the moment the pop comes in, so the rush leads
    // straight into it.
    filter(whoosh, Filter::BandPass, ramp({{0, 350}, {0.45, 2800}}), 1.5);
    mix(s, whoosh, 0.0, 0.9);
    // Pop! It opens.
    mix(s, tone(0.1, Shape::Sine, ramp({{0, 700}, {0.04, 180}}), strike(0.001, 0.035)), 0.45, 0.8);
    Signal snap = noise(0.02, 132, strike(0.0005, 0.004));
    filter(snap, Filter::LowPass, constant(4000.0), 0.7);
    mix(s, snap, 0.45, 0.4);
    Signal cloth = noise(0.2, 133, strike(0.005, 0.06));
    filter(cloth, Filter::LowPass, constant(1200.0), 0.7);
    mix(s, cloth, 0.46, 0.5);
    reverb(s, 0.1, 0.0);
    return fit(s, 0.85, 0.1);
}

// A muted trombone: the mute opens and closes within each note ("wah").
Signal trombone(double length, const Curve& pitch) {
    const double total = length + 0.1;
    const Curve env = gate(length, 0.03, 0.1);
    Signal s = tone(total, Shape::Saw, pitch, env);
    mix(s,
        tone(
            total, Shape::Saw, [pitch](double t) { return pitch(t) * 0.997; }, env),
        0, 0.6);
    filter(
        s, Filter::LowPass,
        [pitch, length](double t) {
            // Half a sine over the note: the cutoff goes from 1.2 times the pitch up to 5.2 times
            // in the middle and back. The clamp keeps the mute closed during the release, when t
            // is past `length`.
            const double open = std::sin(kPi * std::clamp(t / length, 0.0, 1.0));
            return pitch(t) * (1.2 + 4.0 * open);
        },
        1.2);
    return s;
}

Signal cueOhNo() {
    Signal s = silence(1.4);
    // The notes go down by semitones, G3, F sharp 3, F3, and the last one sags on to E3. They
    // start 0.36 s apart and last 0.4 s with the release, so they join up.
    mix(s, trombone(0.3, constant(note(G3))), 0.0, 0.5);
    mix(s, trombone(0.3, constant(note(Fs3))), 0.36, 0.5);
    const Curve sag = [](double t) {
        const double slide =
            note(F3) + (note(E3) - note(F3)) * std::clamp((t - 0.1) / 0.4, 0.0, 1.0);
        // The vibrato grows over the first 0.2 s, so the note begins steady and wavers more as it
        // sinks.
        return slide * (1.0 + 0.012 * std::sin(2.0 * kPi * 6.0 * t) * std::min(1.0, t / 0.2));
    };
    mix(s, trombone(0.55, sag), 0.72, 0.5);
    reverb(s, 0.12, 0.0);
    return fit(s, 1.4, 0.1);
}

Signal cueStartTune() {
    Signal s = silence(1.4);
    const std::pair<double, int> lead[] = {{0.0, G4},  {0.1, C5},  {0.2, E5}, {0.3, G5},
                                           {0.42, E5}, {0.52, G5}, {0.64, C6}};
    for (auto [at, pitch] : lead) {
        mix(s, chip(pitch == C6 ? 0.5 : 0.08, note(pitch)), at, 0.32);
    }
    const std::pair<double, int> bass[] = {{0.0, C3}, {0.32, G2}, {0.64, C3}};
    for (auto [at, pitch] : bass) {
        // The gate closes after 0.28 s plus a 0.1 s release, so the rest of the 0.6 s is silent
        // and the bass stays short.
        Signal b = tone(0.6, Shape::Triangle, constant(note(pitch)), gate(0.28, 0.005, 0.1));
        mix(s, b, at, 0.5);
    }
    reverb(s, 0.12);
    return fit(s, 1.4, 0.25);
}

Signal cueBoom() {
    // The pitch drops from 127 Hz towards 32 Hz and is near 67 Hz after a quarter of a second.
    Signal s = tone(
        1.9, Shape::Sine, [](double t) { return 32.0 + 95.0 * std::exp(-t / 0.25); },
        strike(0.004, 0.45));
    Signal blast = noise(1.9, 141, strike(0.003, 0.18));
    filter(
        blast, Filter::LowPass, [](double t) { return 150.0 + 2500.0 * std::exp(-t / 0.15); }, 0.7);
    mix(s, blast, 0, 1.2);
    Signal rumble = noise(1.9, 142, strike(0.05, 0.6));
    filter(rumble, Filter::LowPass, constant(180.0), 0.9);
    // The 180 Hz filter takes away most of the noise's energy, hence the high level.
    mix(s, rumble, 0, 2.5);
    // Comes after the mix, so the layers are driven together as one sound, and before the reverb,
    // so the echo itself is not distorted.
    saturate(s, 1.5);
    reverb(s, 0.15, 0.0);
    return fit(s, 1.9, 0.3);
}

Signal cueBossGrumble() {
    const double length = 1.8;
    const Curve pitch = [wobble = wander(151, 0.12, 0.06)](double t) {
        // The pitch sinks by 8% over each 0.6 s and then jumps back, like a voice falling at the
        // end of a phrase.
        const double inflection = 1.0 - 0.08 * std::fmod(t, 0.6) / 0.6;
        return 82.0 * (1.0 + wobble(t)) * inflection;
    };
    // Three grumbled phrases.
    const Curve phrases = ramp({{0, 0},
                                {0.06, 1},
                                {0.4, 0.8},
                                {0.5, 0.15},
                                {0.6, 0.9},
                                {0.95, 0.7},
                                {1.05, 0.1},
                                {1.15, 1},
                                {1.6, 0.6},
                                {1.8, 0}});
    Signal voice = tone(length, Shape::Saw, pitch, phrases);
    // The square runs at half the pitch, an octave below, and puts a growl under the voice.
    mix(voice,
        tone(
            length, Shape::Square, [pitch](double t) { return 0.5 * pitch(t); }, phrases),
        0, 0.3);
    // Rrr: a fast flutter of the throat.
    scale(voice, [](double t) { return 0.65 + 0.35 * std::fabs(std::sin(2.0 * kPi * 12.0 * t)); });
    // filter() changes its signal in place, so each band needs its own copy of the unfiltered
    // voice. The three run side by side and are then summed, with the middle band strongest, which
    // gives the saw something like a vowel.
    Signal low = voice;
    filter(low, Filter::LowPass, constant(900.0), 0.7);
    Signal formant = voice;
    filter(formant, Filter::BandPass, constant(550.0), 2.0);
    Signal upper = voice;
    filter(upper, Filter::BandPass, constant(1100.0), 3.0);
    Signal s = low;
    mix(s, formant, 0, 1.2);
    mix(s, upper, 0, 0.6);
    saturate(s, 1.2);
    reverb(s, 0.1, 0.0);
    return fit(s, length, 0.15);
}

} // namespace

// Builds the sound afresh on each call. A new cue needs a builder above and a case here.
Signal cue(Cue cue) {
    switch (cue) {
    case Cue::GameWon:
        return cueWinningFanfare();
    case Cue::Hint:
        return cueHintSparkle();
    case Cue::DiskTaken:
        return cueItemChime();
    case Cue::ComputerWorks:
        return cueComputerWorks();
    case Cue::LetterRead:
        return cuePaperRustle();
    case Cue::LampTaken:
        return cueFoundIt();
    case Cue::Washed:
        return cueToiletFlush();
    case Cue::DarkDoor:
        return cueBlockedDoor();
    case Cue::ClockTaken:
        return cueClock();
    case Cue::BombNoticed:
        return cueFuseHiss();
    case Cue::BreakfastServed:
        return cueAppetising();
    case Cue::KettleWanted:
        return cueQuestion();
    case Cue::KettleFound:
        return cueKettle();
    case Cue::BreakfastEaten:
        return cueMunch();
    case Cue::ThingsMissing:
        return cueHurriedHmm();
    case Cue::AllPacked:
        return cueConfident();
    case Cue::BriefcaseTaken:
        return cueBriefcase();
    case Cue::Congratulation:
        return cueCongratulation();
    case Cue::KeyTaken:
        return cueKeys();
    case Cue::UmbrellaTaken:
        return cueUmbrella();
    case Cue::NoKey:
        return cueOhNo();
    case Cue::Restart:
        return cueStartTune();
    case Cue::Explosion:
        return cueBoom();
    case Cue::Boss:
        return cueBossGrumble();
    }
    // There is no default case, so a compiler can warn about a cue left out of the switch. This
    // line is reached only by a value that has no case, such as a number cast to Cue.
    throw std::out_of_range("no cue " + std::to_string(numberOf(cue)));
}

} // namespace mrkuz::soundgen
