#pragma once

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

    bool operator==(const Settings&) const = default;
};

// The settings file: mrkuz/mrkuz.ini in the user's configuration folder
// ($XDG_CONFIG_HOME when it is an absolute path, else ~/.config). Empty when
// the user has no home to keep it in (no $HOME, and none or "/" in the
// system's user list): nothing is then kept.
QString settingsFile();

// Reads the settings; a missing, unreadable, damaged or oversized (over
// 64 KiB) file, or a value out of its range, gives the defaults for what
// cannot be read.
Settings loadSettings(const QString& file = settingsFile());

// Writes the settings whole: the new file replaces the old one in one step,
// so a crash or a full disk leaves the old file as it was. Gives why they
// could not be written ("No space left on device"), or an empty text when
// they were.
[[nodiscard]] QString saveSettings(const Settings& settings, const QString& file = settingsFile());

} // namespace mrkuz
