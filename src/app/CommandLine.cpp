#include "CommandLine.h"

#include <QCommandLineParser>
#include <algorithm>
#include <iterator>

#ifndef MRKUZ_VERSION
#define MRKUZ_VERSION "unknown"
#endif

namespace mrkuz {

namespace {

const QString kUsage =
    QStringLiteral("Usage: mrkuz [--help] [--version] [--size PERCENT] [--fullscreen] [--mute]\n"
                   "             [--lang pl|en]\n");

const QString kHelp =
    QStringLiteral("Mr Kuz: get Mr Kuz ready for work and out of the house in time.\n"
                   "\n"
                   "Options:\n"
                   "  -h, --help            show this help and exit\n"
                   "  -v, --version         show the version and exit\n"
                   "  -s, --size PERCENT    show the game at 100, 150, 200 or 300 percent\n"
                   "  -f, --fullscreen      fill the screen with the game\n"
                   "      --mute            start with the sound off\n"
                   "      --lang pl|en      show the game's texts in Polish (the default) or\n"
                   "                        English\n"
                   "\n"
                   "Keys: arrows walk, Space uses, P or Pause pauses, Ctrl++ and Ctrl+- change\n"
                   "the size, Ctrl+0 is 100 percent, F11 full screen, F1 help, Ctrl+N or F2\n"
                   "start again, Ctrl+Q quits.\n");

CommandLine failure(const QString& why) {
    CommandLine result;
    result.run = false;
    result.exitCode = 2;
    result.error = QStringLiteral("mrkuz: %1\n").arg(why) + kUsage;
    return result;
}

} // namespace

bool isLanguageCode(const QString& code) {
    return std::any_of(std::begin(kLanguageCodes), std::end(kLanguageCodes),
                       [&](const char* known) { return code == QLatin1String(known); });
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption size(QStringList{QStringLiteral("s"), QStringLiteral("size")},
                                  QStringLiteral("size"), QStringLiteral("PERCENT"));
    const QCommandLineOption fullScreen(
        QStringList{QStringLiteral("f"), QStringLiteral("fullscreen")});
    const QCommandLineOption mute(QStringLiteral("mute"));
    const QCommandLineOption language(QStringLiteral("lang"), QStringLiteral("language"),
                                      QStringLiteral("LANGUAGE"));
    parser.addOptions({help, version, size, fullScreen, mute, language});

    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("mrkuz")} : arguments))
        return failure(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("unexpected argument '%1'")
                           .arg(parser.positionalArguments().constFirst()));

    CommandLine result;
    if (parser.isSet(help)) {
        result.run = false;
        result.output = kUsage + QLatin1Char('\n') + kHelp;
        return result;
    }
    if (parser.isSet(version)) {
        result.run = false;
        result.output = QStringLiteral("mrkuz " MRKUZ_VERSION "\n");
        return result;
    }
    if (parser.isSet(size)) {
        QString text = parser.value(size).trimmed();
        if (text.endsWith(QLatin1Char('%')))
            text.chop(1);
        bool ok = false;
        const int percent = text.toInt(&ok);
        if (!ok || std::find(std::begin(kViewPercents), std::end(kViewPercents), percent) ==
                       std::end(kViewPercents))
            return failure(QStringLiteral("--size takes 100, 150, 200 or 300, not '%1'")
                               .arg(parser.value(size)));
        result.options.viewPercent = percent;
    }
    if (parser.isSet(language)) {
        const QString code = parser.value(language).trimmed().toLower();
        if (!isLanguageCode(code))
            return failure(
                QStringLiteral("--lang takes pl or en, not '%1'").arg(parser.value(language)));
        result.options.language = code;
    }
    result.options.fullScreen = parser.isSet(fullScreen);
    result.options.mute = parser.isSet(mute);
    return result;
}

} // namespace mrkuz
