#pragma once

#include "TimeLimits.h"

#include <QFlags>
#include <QPoint>
#include <QString>
#include <optional>

namespace mrkuz {

// What the game keeps between runs. Nothing of the game itself is kept: only
// how the player likes to see and hear it.
struct Settings {
    int viewPercent = 100; // kLargestView: the largest that fits
    bool fullScreen = false;
    bool muted = false;
    int volume = 100;                        // 0 to 100
    QString language = QStringLiteral("pl"); // one of kLanguageCodes
    bool audioGuide = false;                 // the sounds to walk by
    bool beacon = false;                     // and the goal's beacon among them
    std::optional<QPoint> windowPlace;       // only once the player has moved the window
    int timeLimit = kGamesOwnTimeLimit;      // one of kTimeLimits

    bool operator==(const Settings&) const = default;
};

// Each of the settings, as one copy of the game changes them.
enum class Setting {
    ViewSize = 1 << 0,
    FullScreen = 1 << 1,
    Muted = 1 << 2,
    Volume = 1 << 3,
    Language = 1 << 4,
    AudioGuide = 1 << 5,
    Beacon = 1 << 6,
    WindowPlace = 1 << 7,
    TimeLimit = 1 << 8,
};
Q_DECLARE_FLAGS(ChangedSettings, Setting)
Q_DECLARE_OPERATORS_FOR_FLAGS(ChangedSettings)
inline constexpr ChangedSettings kAllSettings = ChangedSettings::fromInt(0x1ff);

// The settings file: mrkuz/mrkuz.ini in the user's configuration folder
// ($XDG_CONFIG_HOME when it is an absolute path, else ~/.config). Empty when
// the user has no home to keep it in (no $HOME, and none or "/" in the
// system's user list): nothing is then kept.
QString settingsFile();

// Reads the settings; a missing, unreadable, damaged or oversized (over
// 64 KiB) file, or a value out of its range, gives the defaults for what
// cannot be read.
Settings loadSettings(const QString& file = settingsFile());

// Writes the `changed` settings over what the file holds now, so that two
// copies of the game each keep what they changed. The new file replaces the
// old one in one step and only once it is wholly written, so a crash or a
// full disk leaves the old file as it was (see KeptFile.h). Gives why they
// could not be written ("No space left on device"), or an empty text when
// they were.
[[nodiscard]] QString saveSettings(const Settings& settings, ChangedSettings changed,
                                   const QString& file = settingsFile());
// All of them.
[[nodiscard]] inline QString saveSettings(const Settings& settings,
                                          const QString& file = settingsFile()) {
    return saveSettings(settings, kAllSettings, file);
}

} // namespace mrkuz
