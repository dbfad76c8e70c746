#include "Settings.h"

#include "CommandLine.h"
#include "ViewSizes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>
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

// What a save killed at the wrong moment leaves beside the file, removed at
// the next save: the scratch files of earlier versions of the game
// ("mrkuz.ini.<pid>.new", with ".lock" and the like after it) once the
// process named in them has gone, and the new file of a save killed between
// naming it and putting it in place ("mrkuz.ini.AbC123") once it is a
// minute old.
constexpr int kStaleScratchSeconds = 60;
void removeStaleScratchFiles(const QString& file) {
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QDir folder = info.absoluteDir();
    static const QRegularExpression named(QStringLiteral("^(\\d+)\\.new(\\..*)?$"));
    static const QRegularExpression unnamed(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const auto found = folder.entryInfoList({prefix + QLatin1Char('*')},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& scratch : found) {
        const QString rest = scratch.fileName().mid(prefix.size());
        bool stale = false;
        if (const auto match = named.match(rest); match.hasMatch()) {
            const auto pid = static_cast<pid_t>(match.captured(1).toLongLong());
            stale = pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
        } else if (unnamed.match(rest).hasMatch()) {
            stale =
                scratch.lastModified().secsTo(QDateTime::currentDateTime()) > kStaleScratchSeconds;
        }
        if (stale)
            QFile::remove(scratch.absoluteFilePath());
    }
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

QString saveSettings(const Settings& settings, const QString& file) {
    if (file.isEmpty())
        return QStringLiteral("there is no home folder to keep them in");
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder %1 cannot be made").arg(folder);
    if (QFileInfo(file).isDir())
        return QStringLiteral("a folder of that name is in the way");
    removeStaleScratchFiles(file);
    // Written whole into a new file beside the old one, which it then
    // replaces in one step, so that a crash or a full disk never leaves half
    // a file, and a damaged old file is never read back into it. The new
    // file has no name until it replaces the old one: a program killed while
    // saving leaves nothing behind.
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
    QSaveFile out(file);
    const auto failed = [&out] {
        const QString why = out.errorString();
        return why.isEmpty() ? QStringLiteral("the file cannot be written") : why;
    };
    if (!out.open(QIODevice::WriteOnly))
        return failed();
    const QByteArray bytes = text.toUtf8();
    if (out.write(bytes) != bytes.size()) {
        const QString why = failed();
        out.cancelWriting();
        return why;
    }
    if (!out.commit())
        return failed();
    return {};
}

} // namespace mrkuz
