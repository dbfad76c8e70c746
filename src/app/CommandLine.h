#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace mrkuz {

// What the player asked for on the command line.
struct Options {
    std::optional<int> viewPercent;  // --size (kLargestView: the largest that fits)
    bool fullScreen = false;         // --fullscreen
    bool mute = false;               // --mute
    std::optional<QString> language; // --lang: one of kLanguageCodes
    bool audioGuide = false;         // --audio-guide
    bool newWindow = false;          // --new-window
    std::optional<int> timeLimit;    // --time: one of kTimeLimits
};

// The outcome of reading the command line: either the game runs with the
// options, or the program ends at once with `exitCode`, having printed
// `output` (to standard output) or `error` (to standard error).
struct CommandLine {
    bool run = true;
    int exitCode = 0;
    QString output;
    QString error;
    Options options;
};

// The languages the game's texts come in: Polish, its own, and English.
inline constexpr const char* kLanguageCodes[] = {"pl", "en"};
bool isLanguageCode(const QString& code);

// Reads the program's arguments (the program's name first). Needs no
// application object, so it runs before any window system is opened.
CommandLine parseCommandLine(const QStringList& arguments);

} // namespace mrkuz
