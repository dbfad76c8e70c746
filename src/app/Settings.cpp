#include "Settings.h"

#include "CommandLine.h"
#include "KeptFile.h"
#include "ViewSizes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace mrkuz {

namespace {
const QString kViewPercent = QStringLiteral("view/size");
const QString kFullScreen = QStringLiteral("view/fullscreen");
const QString kPlace = QStringLiteral("view/place");
const QString kLargest = QStringLiteral("largest");
const QString kMuted = QStringLiteral("sound/mute");
const QString kVolume = QStringLiteral("sound/volume");
const QString kLanguage = QStringLiteral("view/language");
const QString kAudioGuide = QStringLiteral("sound/audioGuide");
const QString kBeacon = QStringLiteral("sound/beacon");

// A settings file is a few lines; anything much larger is no file of the
// game's and is not read at all.
constexpr qint64 kMostSettingsBytes = 64 * 1024;

// The user's home: $HOME, else the one the system's user list gives.
// Empty when neither names a folder that is there (not "/": no home).
QString homeFolder() {
    QString home = QFile::decodeName(qgetenv("HOME"));
    if (!QDir::isAbsolutePath(home)) {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr && user->pw_dir != nullptr ? QFile::decodeName(user->pw_dir)
                                                          : QString();
    }
    home = QDir::cleanPath(home);
    if (!QDir::isAbsolutePath(home) || home == QLatin1String("/") || !QFileInfo(home).isDir())
        return {};
    return home;
}

QString iniValue(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<int> number(const QSettings& ini, const QString& key) {
    bool ok = false;
    const int n = ini.value(key).toString().trimmed().toInt(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

std::optional<bool> flag(const QSettings& ini, const QString& key) {
    const QString text = ini.value(key).toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}
} // namespace

QString settingsFile() {
    // $XDG_CONFIG_HOME only when it is an absolute path, as the XDG rules say.
    QString config = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    if (!QDir::isAbsolutePath(config)) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return {};
        config = home + QStringLiteral("/.config");
    }
    return QDir::cleanPath(config) + QStringLiteral("/mrkuz/mrkuz.ini");
}

Settings loadSettings(const QString& file) {
    Settings settings;
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > kMostSettingsBytes)
        return settings;
    const QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return settings; // unreadable or not an INI file: all of it is ignored
    if (ini.value(kViewPercent).toString().trimmed() == kLargest)
        settings.viewPercent = kLargestView;
    else if (const auto percent = number(ini, kViewPercent);
             percent && *percent != kLargestView && isViewSize(*percent))
        settings.viewPercent = *percent;
    if (const auto full = flag(ini, kFullScreen))
        settings.fullScreen = *full;
    if (const auto muted = flag(ini, kMuted))
        settings.muted = *muted;
    if (const auto volume = number(ini, kVolume); volume && *volume >= 0 && *volume <= 100)
        settings.volume = *volume;
    if (const QString code = ini.value(kLanguage).toString().trimmed().toLower();
        isLanguageCode(code))
        settings.language = code;
    if (const auto guide = flag(ini, kAudioGuide))
        settings.audioGuide = *guide;
    if (const auto beacon = flag(ini, kBeacon))
        settings.beacon = *beacon;
    const QStringList place = ini.value(kPlace).toStringList();
    if (place.size() == 2) {
        bool okX = false, okY = false;
        const int x = place[0].trimmed().toInt(&okX);
        const int y = place[1].trimmed().toInt(&okY);
        if (okX && okY && std::abs(x) < 100000 && std::abs(y) < 100000)
            settings.windowPlace = QPoint(x, y);
    }
    return settings;
}

namespace {
// The settings of `mine` that are `changed` over those of `theirs`.
Settings merged(Settings theirs, const Settings& mine, ChangedSettings changed) {
    const auto take = [&](Setting which, auto member) {
        if (changed.testFlag(which))
            theirs.*member = mine.*member;
    };
    take(Setting::ViewSize, &Settings::viewPercent);
    take(Setting::FullScreen, &Settings::fullScreen);
    take(Setting::Muted, &Settings::muted);
    take(Setting::Volume, &Settings::volume);
    take(Setting::Language, &Settings::language);
    take(Setting::AudioGuide, &Settings::audioGuide);
    take(Setting::Beacon, &Settings::beacon);
    take(Setting::WindowPlace, &Settings::windowPlace);
    return theirs;
}

QByteArray iniText(const Settings& settings) {
    QList<std::pair<QString, QString>> values{
        {kMuted, iniValue(settings.muted)},
        {kVolume, QString::number(settings.volume)},
        {kAudioGuide, iniValue(settings.audioGuide)},
        {kBeacon, iniValue(settings.beacon)},
        {kFullScreen, iniValue(settings.fullScreen)},
        {kViewPercent,
         settings.viewPercent == kLargestView ? kLargest : QString::number(settings.viewPercent)},
        {kLanguage, settings.language},
    };
    if (settings.windowPlace)
        values.append({kPlace, QStringLiteral("%1, %2")
                                   .arg(settings.windowPlace->x())
                                   .arg(settings.windowPlace->y())});
    std::sort(values.begin(), values.end());
    QString text;
    QString group;
    for (const auto& [path, value] : values) {
        if (path.section(QLatin1Char('/'), 0, 0) != group) {
            group = path.section(QLatin1Char('/'), 0, 0);
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + QLatin1Char('[') + group +
                    QStringLiteral("]\n");
        }
        text += path.section(QLatin1Char('/'), 1) + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    return text.toUtf8();
}
} // namespace

QString saveSettings(const Settings& settings, ChangedSettings changed, const QString& file) {
    if (file.isEmpty())
        return QStringLiteral("there is no home folder to keep them in");
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder %1 cannot be made").arg(folder);
    // Another copy of the game may have changed other settings since this
    // one read them: what it wrote stays. A file that has gone is written
    // again whole.
    const KeptFileLock lock(file);
    removeStaleScratchFiles(file);
    const bool whole = changed == kAllSettings || !QFileInfo::exists(file);
    const Settings now = whole ? settings : merged(loadSettings(file), settings, changed);
    return replaceKeptFile(file, iniText(now));
}

} // namespace mrkuz
