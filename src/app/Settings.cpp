#include "Settings.h"

#include "CommandLine.h"
#include "ViewSizes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace mrkuz {

namespace {
const QString kViewPercent = QStringLiteral("view/size");
const QString kFullScreen = QStringLiteral("view/fullscreen");
const QString kPlace = QStringLiteral("view/place");
const QString kLargest = QStringLiteral("largest");
const QString kMuted = QStringLiteral("sound/mute");
const QString kVolume = QStringLiteral("sound/volume");
const QString kLanguage = QStringLiteral("view/language");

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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mrkuz/mrkuz.ini");
}

Settings loadSettings(const QString& file) {
    Settings settings;
    if (!QFileInfo(file).isFile())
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

bool saveSettings(const Settings& settings, const QString& file) {
    if (!QDir().mkpath(QFileInfo(file).absolutePath()) || QFileInfo(file).isDir())
        return false;
    // Written whole into a new file beside the old one, which it then
    // replaces in one step (rename), so that a crash or a full disk never
    // leaves half a file; a damaged old file is never read back into it.
    // (QSettings itself writes through QSaveFile too; atomic sync is asked for
    // so that it never falls back to writing in place.)
    const QString scratch =
        file + QStringLiteral(".%1.new").arg(QCoreApplication::applicationPid());
    QFile::remove(scratch);
    {
        QSettings ini(scratch, QSettings::IniFormat);
        ini.setAtomicSyncRequired(true);
        ini.clear();
        if (settings.viewPercent == kLargestView)
            ini.setValue(kViewPercent, kLargest);
        else
            ini.setValue(kViewPercent, settings.viewPercent);
        ini.setValue(kFullScreen, settings.fullScreen);
        ini.setValue(kMuted, settings.muted);
        ini.setValue(kVolume, settings.volume);
        ini.setValue(kLanguage, settings.language);
        if (settings.windowPlace)
            ini.setValue(kPlace, QStringList{QString::number(settings.windowPlace->x()),
                                             QString::number(settings.windowPlace->y())});
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            QFile::remove(scratch);
            return false;
        }
    }
    if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(file).constData()) !=
        0) {
        QFile::remove(scratch);
        return false;
    }
    return true;
}

} // namespace mrkuz
