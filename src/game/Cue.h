#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mrkuz {

// The game's sound cues, each played from the wave file of its number in the
// sound folder ("0.wav" to "23.wav"). The names say what each sound is for.
enum class Cue : std::uint8_t {
    GameWon = 0,          // out of the house in time
    Hint = 1,             // the computer's hint
    DiskTaken = 2,        // the diskette picked up
    ComputerWorks = 3,    // the diskette in the computer
    LetterRead = 4,       // the letter
    LampTaken = 5,        // the lamp
    Washed = 6,           // into the bathroom
    DarkDoor = 7,         // the bathroom is dark
    ClockTaken = 8,       // the clock
    BombNoticed = 9,      // something by the front door
    BreakfastServed = 10, // breakfast on the table
    KettleWanted = 11,    // the table asks for the kettle
    KettleFound = 12,     // the kettle
    BreakfastEaten = 13,  // breakfast eaten
    ThingsMissing = 14,   // the door: briefcase and umbrella missing
    AllPacked = 15,       // the door: everything packed
    BriefcaseTaken = 16,  // the briefcase
    Congratulation = 17,  // walking on in front of the end screen
    KeyTaken = 18,        // the key
    UmbrellaTaken = 19,   // the umbrella
    NoKey = 20,           // the door: no key
    Restart = 21,         // START
    Explosion = 22,       // the bomb
    Boss = 23,            // the boss: too late
};

inline constexpr int kCueCount = 24;

constexpr int numberOf(Cue cue) {
    return static_cast<int>(cue);
}

// The cue of a number, or nothing outside 0 to 23.
constexpr std::optional<Cue> cueNumbered(int number) {
    if (number < 0 || number >= kCueCount)
        return std::nullopt;
    return static_cast<Cue>(number);
}

// "7.wav" for cue 7.
inline std::string cueFileName(Cue cue) {
    return std::to_string(numberOf(cue)) + ".wav";
}

// The cue's file in the sound folder `soundDir` (which ends in a separator).
inline std::string cuePath(std::string_view soundDir, Cue cue) {
    return std::string(soundDir) + cueFileName(cue);
}

// Every cue, in number order.
inline constexpr std::array<Cue, kCueCount> kAllCues = [] {
    std::array<Cue, kCueCount> all{};
    for (int n = 0; n < kCueCount; ++n)
        all[n] = static_cast<Cue>(n);
    return all;
}();

// A set of cues, as a test double or the replay driver keeps them failing.
class CueSet {
public:
    bool contains(Cue cue) const { return bits_[numberOf(cue)]; }
    void set(Cue cue, bool in) { bits_[numberOf(cue)] = in; }
    void setAll(bool in) { bits_.fill(in); }
    bool any() const {
        for (bool b : bits_)
            if (b)
                return true;
        return false;
    }

private:
    std::array<bool, kCueCount> bits_{};
};

} // namespace mrkuz
