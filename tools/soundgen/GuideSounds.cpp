#include "GuideSounds.h"

namespace mrkuz::soundgen {

namespace {

// Note numbers (MIDI: 60 = middle C).
enum : int { C5 = 72, E5 = 76, G5 = 79, A5 = 81, C6 = 84, E6 = 88 };

// The stairs: three plucked notes climbing.
Signal stairs() {
    Signal s = silence(0.3);
    const int notes[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i)
        mix(s, pluck(0.18, note(notes[i]), 0.15, 40u + static_cast<unsigned>(i)), 0.06 * i, 0.6);
    return s;
}

// The lift: a soft bell, as lifts ring.
Signal lift() {
    return bell(0.35, note(E6), 0.12, 2.0, 1.2);
}

// Something to use: two quick chimes a fourth apart.
Signal spot() {
    Signal s = bell(0.3, note(G5), 0.08, 3.0, 1.0);
    mix(s, bell(0.25, note(C6), 0.08, 3.0, 1.0), 0.07, 0.9);
    return s;
}

// A wall: a dull low knock.
Signal bump() {
    Signal s = noise(0.12, 7, strike(0.001, 0.03));
    filter(s, Filter::LowPass, constant(260.0), 0.9);
    mix(s, tone(0.12, Shape::Sine, ramp({{0.0, 110.0}, {0.1, 70.0}}), strike(0.002, 0.035)), 0,
        0.8);
    return s;
}

// A step: a short soft tick.
Signal step() {
    Signal s = noise(0.05, 3, strike(0.0005, 0.008));
    filter(s, Filter::BandPass, constant(1800.0), 1.5);
    return s;
}

// The goal calling: a short pure blip; the game changes its pitch and rate.
Signal beacon() {
    return tone(0.09, Shape::Sine, constant(note(A5)), gate(0.07, 0.005, 0.02));
}

} // namespace

Signal guideSound(GuideSound sound) {
    Signal s;
    switch (sound) {
    case GuideSound::Stairs:
        s = stairs();
        break;
    case GuideSound::Lift:
        s = lift();
        break;
    case GuideSound::Spot:
        s = spot();
        break;
    case GuideSound::Bump:
        s = bump();
        break;
    case GuideSound::Step:
        s = step();
        break;
    case GuideSound::Beacon:
        s = beacon();
        break;
    }
    master(s);
    return s;
}

} // namespace mrkuz::soundgen
