/*
 * Checks the toolkit's two scale variables in the environment and unsets one that holds an
 * unusable factor, gathering a message for each. One bad entry condemns a whole list, while a
 * variable that is unset or blank is passed over.
 */
#include "ScaleFactors.h"

#include "Quoted.h"

#include <QByteArray>
#include <QString>
#include <cmath>

namespace mrkuz {

namespace {

bool usable(QStringView text) {
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(factor) && factor >= kLeastScale && factor <= kMostScale;
}

// "2", or a list of "1.5;2" or "HDMI-1=1.5;DP-2=2" as the toolkit reads it.
bool allUsable(const char* name, const QString& value) {
    if (qstrcmp(name, "QT_SCALE_FACTOR") == 0)
        return usable(value);
    const auto entries = QStringView(value).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QStringView entry : entries) {
        // The factor follows the last equals sign: in "HDMI-1=1.5;DP-2=9" the 1.5 passes, and the
        // 9, above 8, fails the list.
        const qsizetype equals = entry.lastIndexOf(QLatin1Char('='));
        if (!usable(equals < 0 ? entry : entry.mid(equals + 1)))
            return false;
    }
    return true;
}

} // namespace

QStringList dropUnusableScaleFactors() {
    QStringList lines;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        const QString value = qEnvironmentVariable(name);
        if (value.trimmed().isEmpty() || allUsable(name, value))
            continue;
        qunsetenv(name);
        lines << QStringLiteral("mrkuz: %1=%2 is ignored: a scale factor is %3 to %4")
                     .arg(QLatin1String(name),
                          QString::fromStdString(quoted(value.toLocal8Bit().toStdString())))
                     .arg(kLeastScale)
                     .arg(kMostScale);
    }
    return lines;
}

} // namespace mrkuz
