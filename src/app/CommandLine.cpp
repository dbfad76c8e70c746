/*
 * Turns the program's arguments into one CommandLine, which either carries the options to run with
 * or holds the text and exit code to end on. parseCommandLine walks the words, finds each option's
 * entry in kOptions through longOption or shortOption, and hands it to the lambda `take`, which
 * checks the value and records it. The first mistake ends the walk through failure(). Help,
 * version and results are only noted on the way and acted on after the last word, so a mistake
 * anywhere on the line wins over them.
 */
#include "CommandLine.h"

#include "Game.h"
#include "Quoted.h"
#include "Results.h"
#include "Settings.h"
#include "TimeLimits.h"
#include "ViewSizes.h"
#include "WindowKeys.h"

#ifndef MRKUZ_VERSION
// Has to be a string literal: the --version output joins it to its neighbours by literal
// concatenation.
#define MRKUZ_VERSION "unknown"
#endif

namespace mrkuz {

namespace {

const QString kUsage =
    QStringLiteral("Usage: mrkuz [--help] [--version] [--size PERCENT] [--fullscreen] [--mute]\n"
                   "             [--lang pl|en] [--time 300|450|600|none] [--audio-guide]\n"
                   "             [--new-window] [--results]\n");

const QString kHelp =
    QStringLiteral("Mr Kuz: get Mr Kuz ready for work and out of the house in time.\n"
                   "\n"
                   "Options:\n"
                   "  -h, --help            show this help and exit\n"
                   "  -v, --version         show the version and exit\n"
                   "  -s, --size PERCENT    show the game at 100, 125, 150, 175, 200, 250 or\n"
                   "                        300 percent, or at the largest size that fits\n"
                   "                        (largest)\n"
                   "  -f, --fullscreen      fill the screen with the game\n"
                   "      --mute            start with the sound off\n"
                   "      --lang pl|en      show the game's texts in Polish (the default) or\n"
                   "                        English\n"
                   "  -t, --time SECONDS    how long a game may last: 300 (five minutes, the\n"
                   "                        game's own), 450, 600, or none (no limit); the time\n"
                   "                        bar runs from full to empty all the same\n"
                   "      --audio-guide     play the sounds to walk by (for players who cannot\n"
                   "                        see the screen)\n"
                   "      --new-window      start another game even when one is running on this\n"
                   "                        display (without it, the running game's window is\n"
                   "                        brought forward instead)\n"
                   "      --results         show the kept results (the best time, the endings\n"
                   "                        counted, the last wins) and exit\n");

// The options, each with its short form (none: '\0') and whether it takes a
// value.
struct Option {
    char shortName;
    const char* longName;
    bool takesValue;
};
// `take` in parseCommandLine picks its branch by the long name, so an entry added here without a
// branch there would be accepted and do nothing.
constexpr Option kOptions[] = {
    {'h', "help", false},         {'v', "version", false},     {'s', "size", true},
    {'f', "fullscreen", false},   {'\0', "mute", false},       {'\0', "lang", true},
    {'\0', "audio-guide", false}, {'\0', "new-window", false}, {'t', "time", true},
    {'\0', "results", false},
};

CommandLine failure(const QString& why) {
    CommandLine result;
    result.run = false;
    result.exitCode = 2;
    result.error = QStringLiteral("mrkuz: %1\nTry 'mrkuz --help'.\n").arg(why);
    return result;
}

// What the player typed, as an error line shows it between its quotes:
// escaped and cut short, so that neither a terminal's control sequences nor
// a page of text reach the terminal through it.
QString shown(const QString& typed) {
    // quoted() is relied on to put one character at each end; they are cut off again because the
    // callers' messages bring their own quotes.
    const std::string text = quoted(typed.toLocal8Bit().toStdString());
    return QString::fromStdString(text.substr(1, text.size() - 2));
}

// The long option a name stands for: the whole name, or a beginning that
// only one option has.
const Option* longOption(const QString& name, bool* ambiguous) {
    const Option* found = nullptr;
    *ambiguous = false;
    for (const Option& o : kOptions) {
        const QString full = QLatin1String(o.longName);
        if (full == name)
            return &o;
        // `found` stays set after the first match, so a second one marks the name ambiguous for
        // the rest of the loop. An empty name, as in "--=5", begins every option and ends up
        // ambiguous; a whole name still returns at once.
        if (full.startsWith(name)) {
            *ambiguous = found != nullptr;
            found = &o;
        }
    }
    // Null means either unknown or ambiguous; the caller tells them apart by the flag.
    return *ambiguous ? nullptr : found;
}

const Option* shortOption(QChar name) {
    for (const Option& o : kOptions)
        if (o.shortName != '\0' && QLatin1Char(o.shortName) == name)
            return &o;
    return nullptr;
}

// Takes "150", "150%" and "150 %" alike: the second trim removes the space left before the sign.
// Only one sign is dropped, so "150%%" fails as a number.
std::optional<int> sizeOf(QString text) {
    text = text.trimmed();
    if (text == QLatin1String("largest"))
        return kLargestView;
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    // kLargestView is itself an int, so its number is refused when typed; only the word "largest"
    // gives it.
    if (!ok || percent == kLargestView || !isViewSize(percent))
        return std::nullopt;
    return percent;
}

// The window's keys, as the "Klawisze" dialog lists them.
QString keysHelp() {
    QString text = QStringLiteral("Keys:\n");
    // The width of -20 pads the keys on the right to twenty columns so that the descriptions line
    // up; longer keys are not cut.
    for (const WindowKey& key : kWindowKeys)
        text += QStringLiteral("  %1  %2\n")
                    .arg(QLatin1String(key.keysEnglish), -20)
                    .arg(QLatin1String(key.whatEnglish));
    return text;
}

} // namespace

// The comparison is exact, so callers lower the case and trim first, as `take` does.
bool isLanguageCode(const QString& code) {
    return std::any_of(std::begin(kLanguageCodes), std::end(kLanguageCodes),
                       [&](const char* known) { return code == QLatin1String(known); });
}

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    bool help = false, version = false, results = false;
    // Gives nothing when the walk may go on, or the finished failure to return. `written` is the
    // option as error messages name it. A repeated option overwrites the earlier value: "-s 100 -s
    // 150" leaves 150.
    const auto take = [&](const Option& option, const QString& value,
                          const QString& written) -> std::optional<CommandLine> {
        const QString name = QLatin1String(option.longName);
        if (name == QLatin1String("help"))
            help = true;
        else if (name == QLatin1String("version"))
            version = true;
        else if (name == QLatin1String("results"))
            results = true;
        else if (name == QLatin1String("fullscreen"))
            result.options.fullScreen = true;
        else if (name == QLatin1String("mute"))
            result.options.mute = true;
        else if (name == QLatin1String("audio-guide"))
            result.options.audioGuide = true;
        else if (name == QLatin1String("new-window"))
            result.options.newWindow = true;
        else if (name == QLatin1String("size")) {
            const auto percent = sizeOf(value);
            // The two-argument arg() fills both places in one pass, so a "%2" inside the typed
            // value is not mistaken for a place to fill.
            if (!percent)
                return failure(QStringLiteral("invalid size '%1' for '%2' (100, 125, 150, "
                                              "175, 200, 250, 300 or largest)")
                                   .arg(shown(value), written));
            result.options.viewPercent = *percent;
        } else if (name == QLatin1String("time")) {
            const int limit = timeLimitCoded(value.trimmed().toLower().toStdString());
            if (limit < 0)
                return failure(QStringLiteral("invalid time '%1' for '%2' (300, 450, 600 or none)")
                                   .arg(shown(value), written));
            result.options.timeLimit = limit;
        } else if (name == QLatin1String("lang")) {
            const QString code = value.trimmed().toLower();
            if (!isLanguageCode(code))
                return failure(QStringLiteral("invalid language '%1' for '%2' (pl or en)")
                                   .arg(shown(value), written));
            result.options.language = code;
        }
        return std::nullopt;
    };

    bool optionsEnd = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The game takes no plain words, so any word after "--" is refused too. A lone "-" must be
        // caught here: the short option loop would run zero times over it and ignore it silently.
        if (optionsEnd || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-')))
            return failure(QStringLiteral("unexpected argument '%1'").arg(shown(arg)));
        // Tested before the "--" prefix below, which would read this word as an option with an
        // empty name.
        if (arg == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (arg.startsWith(QLatin1String("--"))) {
            const qsizetype equals = arg.indexOf(QLatin1Char('='));
            // For "--size=150" `equals` is 6, so four characters are taken from position 2;
            // without a sign, -1 takes the rest.
            const QString name = arg.mid(2, equals < 0 ? -1 : equals - 2);
            bool ambiguous = false;
            const Option* option = longOption(name, &ambiguous);
            if (!option)
                return failure(ambiguous
                                   ? QStringLiteral("option '--%1' is ambiguous").arg(shown(name))
                                   : QStringLiteral("unknown option '--%1'").arg(shown(name)));
            const QString written = QStringLiteral("--") + QLatin1String(option->longName);
            QString value;
            // The next word is taken whatever it looks like: "--size --mute" tries "--mute" as a
            // size and fails. "--size=" passes an empty value, which sizeOf refuses.
            if (option->takesValue) {
                if (equals >= 0)
                    value = arg.mid(equals + 1);
                else if (i + 1 < arguments.size())
                    value = arguments[++i];
                else
                    return failure(QStringLiteral("option '%1' requires an argument").arg(written));
            } else if (equals >= 0) {
                return failure(
                    QStringLiteral("option '%1' doesn't allow an argument").arg(written));
            }
            if (auto failed = take(*option, value, written))
                return *failed;
            continue;
        }
        // Short options, one or more after one dash; one that takes a value
        // takes the rest of the word, or else the next word.
        for (qsizetype at = 1; at < arg.size(); ++at) {
            const Option* option = shortOption(arg[at]);
            if (!option)
                return failure(QStringLiteral("unknown option '-%1'").arg(shown(arg[at])));
            const QString written = QStringLiteral("-") + arg[at];
            QString value;
            if (option->takesValue) {
                if (at + 1 < arg.size())
                    value = arg.mid(at + 1);
                else if (i + 1 < arguments.size())
                    value = arguments[++i];
                else
                    return failure(QStringLiteral("option '%1' requires an argument").arg(written));
                // Ends the loop once this option is recorded, as the rest of the word was its
                // value: "-fs150" sets full screen, then size 150.
                at = arg.size();
            }
            if (auto failed = take(*option, value, written))
                return *failed;
        }
    }

    // Help goes before version, and version before results, whatever their order on the line.
    // Resetting `result` drops the options gathered so far.
    if (help) {
        result = {};
        result.run = false;
        result.output = kUsage + QLatin1Char('\n') + kHelp + QLatin1Char('\n') + keysHelp();
        return result;
    }
    if (version) {
        result = {};
        result.run = false;
        result.output = QStringLiteral("mrkuz " MRKUZ_VERSION "\n");
        return result;
    }
    if (results) {
        const QString file = resultsFile(settingsFile());
        const ReadResults read = readResults(file);
        result = {};
        result.run = false;
        // The table follows the time limit in the saved settings; a --time on the same line has no
        // effect on it.
        result.output = resultsReport(read.results, resultsTableOfLimit(loadSettings().timeLimit));
        // A failed read still prints the report and leaves the exit code at 0; the problem is
        // added on standard error.
        if (!read.problem.isEmpty())
            result.error = QStringLiteral("mrkuz: the results in %1 cannot be read (%2)\n")
                               .arg(file, read.problem);
        return result;
    }
    return result;
}

} // namespace mrkuz
