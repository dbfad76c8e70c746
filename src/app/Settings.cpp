#include "Settings.h"

#include "CommandLine.h"
#include "KeptFile.h"
#include "ViewSizes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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
const QString kTimeLimit = QStringLiteral("game/time");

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

// The values of an INI file by "group/key", or nothing for a file that is
// not one. Read here rather than through QSettings, which keeps what it read
// of a file and may give it again after another copy of the game has put a
// new file of the same size there within the same tick of the file clock.
using Ini = QHash<QString, QString>;
std::optional<Ini> readIni(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    Ini values;
    QString group;
    for (const QByteArray& raw : in.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                return std::nullopt; // a broken group: not an INI file
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        values.insert(group + QLatin1Char('/') + line.left(equals).trimmed(),
                      line.mid(equals + 1).trimmed());
    }
    return values;
}

std::optional<int> number(const Ini& ini, const QString& key) {
    bool ok = false;
    const int n = ini.value(key).trimmed().toInt(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

std::optional<bool> flag(const Ini& ini, const QString& key) {
    const QString text = ini.value(key).trimmed().toLower();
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
    const std::optional<Ini> read = readIni(file);
    if (!read)
        return settings; // unreadable or not an INI file: all of it is ignored
    const Ini& ini = *read;
    if (ini.value(kViewPercent) == kLargest)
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
    if (const QString code = ini.value(kLanguage).toLower(); isLanguageCode(code))
        settings.language = code;
    if (const auto guide = flag(ini, kAudioGuide))
        settings.audioGuide = *guide;
    if (const auto beacon = flag(ini, kBeacon))
        settings.beacon = *beacon;
    if (const int limit = timeLimitCoded(ini.value(kTimeLimit).toLower().toStdString()); limit >= 0)
        settings.timeLimit = limit;
    const QStringList place = ini.value(kPlace).split(QLatin1Char(','));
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
    take(Setting::TimeLimit, &Settings::timeLimit);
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
        {kTimeLimit, QString::fromLatin1(timeLimitCode(settings.timeLimit))},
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
