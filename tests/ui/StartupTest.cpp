// What the program reads before and around its windows: the command line, the
// display and the kept settings, and a settings round trip through two runs.
#include "CommandLine.h"
#include "Display.h"
#include "PixelTransport.h"
#include "Program.h"
#include "ScaleFactors.h"
#include "Settings.h"
#include "ViewSizes.h"
#include "WindowKeys.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace mrkuz;

namespace {

// What the program writes on its standard error while this lives.
class StandardError {
public:
    // By the time this body runs, saved_ already holds a copy of the real standard error, as
    // members are initialised first. The file must be open before its handle can take over the
    // descriptor, and the flush sends text buffered earlier to where it belonged.
    StandardError() {
        if (!file_.open())
            qFatal("no file for the standard error");
        std::fflush(stderr);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    // The flush comes first, so that buffered text still goes to the file and not to the restored
    // standard error. The copy is closed once it has been put back, or each use would leak a
    // descriptor.
    ~StandardError() {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    // The file is read through a second QFile, which has a read position of its own, so reading
    // does not move the place where the next message is written. The text is all that was written
    // since construction, not just what is new since the last call.
    QString text() const {
        std::fflush(stderr);
        QFile written(file_.fileName());
        return written.open(QIODevice::ReadOnly) ? QString::fromUtf8(written.readAll()) : QString();
    }

private:
    // The duplicate made here is the only way back to the real standard error once the constructor
    // has redirected it, so it must stay an initialiser or move ahead of the dup2 call.
    int saved_ = ::dup(STDERR_FILENO);
    QTemporaryFile file_;
};

} // namespace

// The tests share one temporary configuration folder and the process's environment. The settings
// file is cleared before each test, but other files and variables are not, so a test that makes or
// sets any must put them back itself.
class StartupTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    // The tests pass this path on explicitly. That it is also the path the program works out for
    // itself is checked once, in initTestCase.
    QString file() const { return config.filePath(QStringLiteral("mrkuz/mrkuz.ini")); }
    // The folder is made first because a test may write a file before any save has created it.
    // Truncating matters where one test writes twice, a long text and then a short one.
    void write(const QByteArray& text) {
        QDir().mkpath(config.filePath(QStringLiteral("mrkuz")));
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private slots:
    void initTestCase() {
        // Nothing here may touch the real user's settings.
        QVERIFY(config.isValid());
        // This has to stand before any call that works out the settings path, and it stays in
        // force for the whole run. A test that changes it must set it back.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QCOMPARE(settingsFile(), config.path() + QStringLiteral("/mrkuz/mrkuz.ini"));
    }
    void init() {
        // Removing a file does nothing to a folder of that name, so both are tried. When neither
        // is there, both calls do no harm.
        QFile::remove(file());
        QDir(file()).removeRecursively(); // a folder a failed test left where the file goes
    }

    // Exit code 0 with runs false is a request answered by text, such as --help; 2 is a command
    // line that was refused. An empty printed text is contained in any string, so such rows check
    // only the options and that there is no error.
    void theCommandLineIsReadIntoOptionsOrAnExit_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("percent"); // 0: not given
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("mute");
        QTest::addColumn<QString>("printed"); // a part of the output or the error
        QTest::newRow("nothing") << QStringList{} << true << 0 << 0 << false << false << "";
        QTest::newRow("--size 200")
            << QStringList{"--size", "200"} << true << 0 << 200 << false << false << "";
        QTest::newRow("--size=150 --mute")
            << QStringList{"--size=150", "--mute"} << true << 0 << 150 << false << true << "";
        QTest::newRow("-s 300 -f")
            << QStringList{"-s", "300", "-f"} << true << 0 << 300 << true << false << "";
        QTest::newRow("--audio-guide")
            << QStringList{"--audio-guide"} << true << 0 << 0 << false << false << "";
        QTest::newRow("-s200") << QStringList{"-s200"} << true << 0 << 200 << false << false << "";
        // Short options may be bundled: f is a flag, and s, the last of the bundle, takes its
        // value from the next argument.
        QTest::newRow("-fs 125") << QStringList{"-fs", "125"} << true << 0 << 125 << true << false
                                 << "";
        // Long options may be shortened as long as the start fits only one of them: --full is
        // taken for --fullscreen and --si for --size, with its value after the equals sign.
        QTest::newRow("--full --si=175")
            << QStringList{"--full", "--si=175"} << true << 0 << 175 << true << false << "";
        // "largest" is no percentage; it travels in the same option as the special value
        // kLargestView.
        QTest::newRow("--size largest") << QStringList{"--size", "largest"} << true << 0
                                        << kLargestView << false << false << "";
        QTest::newRow("--fullscreen")
            << QStringList{"--fullscreen"} << true << 0 << 0 << true << false << "";
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << 0 << false << false
                                << "--size PERCENT";
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << 0 << false << false
                            << "Usage: mrkuz";
        QTest::newRow("--version")
            << QStringList{"--version"} << false << 0 << 0 << false << false << "mrkuz 1.";
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << false << 2 << 0 << false
                                           << false << "mrkuz: unknown option '--bogus'\n";
        QTest::newRow("an unknown short option") << QStringList{"-x"} << false << 2 << 0 << false
                                                 << false << "mrkuz: unknown option '-x'\n";
        QTest::newRow("a value to a flag")
            << QStringList{"--mute=yes"} << false << 2 << 0 << false << false
            << "mrkuz: option '--mute' doesn't allow an argument\n";
        // 120 is a number, but not one of the sizes on offer, whereas 125, 150 and 175 in the rows
        // above are. The size is matched against a list, not against a range.
        QTest::newRow("a size not offered")
            << QStringList{"--size", "120"} << false << 2 << 0 << false << false << "120";
        QTest::newRow("a size that is no number")
            << QStringList{"--size", "big"} << false << 2 << 0 << false << false << "big";
        QTest::newRow("a size missing") << QStringList{"--size"} << false << 2 << 0 << false
                                        << false << "mrkuz: option '--size' requires an argument\n";
        QTest::newRow("an argument")
            << QStringList{"game.sav"} << false << 2 << 0 << false << false << "game.sav";
        // The escape character must reach the terminal as the four visible characters \x1B,
        // because printed raw it would clear the screen. What follows it is harmless text and
        // stays as typed.
        QTest::newRow("a size with a terminal's control sequence is shown escaped")
            << QStringList{"--size", "\x1b[2Jbig"} << false << 2 << 0 << false << false
            << "invalid size '\\x1B[2Jbig' for '--size'";
        // Of the 100000 digits the message shows the first 40 and then three dots, so an argument
        // of any length gives a short line.
        QTest::newRow("a long size is shown cut short")
            << QStringList{"--size", QString(100000, QLatin1Char('9'))} << false << 2 << 0 << false
            << false << "invalid size '" + QString(40, QLatin1Char('9')) + "...' for '--size'";
        QTest::newRow("an argument with a control character is shown escaped")
            << QStringList{"a\rb"} << false << 2 << 0 << false << false << "'a\\x0Db'";
        QTest::newRow("an unknown option with a control sequence is shown escaped")
            << QStringList{"--\x1b]0;owned\x07"} << false << 2 << 0 << false << false
            << "mrkuz: unknown option '--\\x1B]0;owned\\x07'\n";
    }
    void theCommandLineIsReadIntoOptionsOrAnExit() {
        QFETCH(QStringList, args);
        QFETCH(bool, runs);
        QFETCH(int, exitCode);
        QFETCH(int, percent);
        QFETCH(bool, fullScreen);
        QFETCH(bool, mute);
        QFETCH(QString, printed);
        // The parser expects the program's name as the first item, as in argv, so it is put in
        // front of each row's arguments.
        const CommandLine line = parseCommandLine(QStringList{"mrkuz"} + args);
        QCOMPARE(line.run, runs);
        QCOMPARE(line.exitCode, exitCode);
        // An option not given is an empty optional, which value_or turns into the 0 used in the
        // table.
        QCOMPARE(line.options.viewPercent.value_or(0), percent);
        QCOMPARE(line.options.fullScreen, fullScreen);
        QCOMPARE(line.options.mute, mute);
        // This has no column of its own: the expected value is read off the arguments, so each row
        // that lacks the option also checks that the guide stays off.
        QCOMPARE(line.options.audioGuide, args.contains("--audio-guide"));
        // Text goes to one side only: a refusal fills error and leaves output empty, an accepted
        // line or a request for help the other way round.
        if (exitCode != 0) {
            QVERIFY(line.output.isEmpty());
            QVERIFY2(line.error.contains(printed), qPrintable(line.error));
            QVERIFY(line.error.startsWith("mrkuz: "));
            QVERIFY(line.error.endsWith("\nTry 'mrkuz --help'.\n"));
            // Exactly two line ends, one after the message and one after the hint about --help.
            // This also shows that a control character in an argument cannot add a line of its
            // own.
            QCOMPARE(line.error.count('\n'), 2);
        } else {
            QVERIFY(line.error.isEmpty());
            QVERIFY2(line.output.contains(printed), qPrintable(line.output));
        }
    }

    // Large means as large as fits or full screen, not a high percentage: even 300 does not count.
    // The size on the command line replaces the kept one, so 300 over a kept largest is not large,
    // but it does not undo a kept full screen, so 150 with that still is.
    void aWindowThatOpensLargeSendsItsPixelsThroughSharedMemory_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("keptPercent");
        QTest::addColumn<bool>("keptFullScreen");
        QTest::addColumn<bool>("large");
        QTest::newRow("at 100 %") << QStringList{} << 100 << false << false;
        QTest::newRow("kept at 250 %") << QStringList{} << 250 << false << false;
        QTest::newRow("kept at 300 %") << QStringList{} << 300 << false << false;
        QTest::newRow("kept as large as fits") << QStringList{} << kLargestView << false << true;
        QTest::newRow("kept in full screen") << QStringList{} << 100 << true << true;
        QTest::newRow("--size largest over a kept 100 %")
            << QStringList{"--size", "largest"} << 100 << false << true;
        QTest::newRow("--size 300 over a kept largest")
            << QStringList{"--size", "300"} << kLargestView << false << false;
        QTest::newRow("--fullscreen") << QStringList{"--fullscreen"} << 100 << false << true;
        QTest::newRow("--size 150 in a kept full screen")
            << QStringList{"--size", "150"} << 100 << true << true;
    }
    void aWindowThatOpensLargeSendsItsPixelsThroughSharedMemory() {
        QFETCH(QStringList, args);
        QFETCH(int, keptPercent);
        QFETCH(bool, keptFullScreen);
        QFETCH(bool, large);
        const CommandLine line = parseCommandLine(QStringList{"mrkuz"} + args);
        QVERIFY(line.run);
        Settings kept;
        kept.viewPercent = keptPercent;
        kept.fullScreen = keptFullScreen;
        QCOMPARE(opensLarge(line.options, kept), large);
    }
    // Without shared memory the variable is set to 1; with it the variable is left unset. Whatever
    // was set beforehand stays as it is in both cases, here the value "yes".
    void thePlayersOwnChoiceOfPixelTransportWins() {
        const QByteArray before = qgetenv("QT_XCB_NO_MITSHM");
        // Asked for separately, because qgetenv gives an empty value both for a variable that is
        // not set and for one set to nothing, and the end of the test has to restore the right
        // one.
        const bool wasSet = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
        const auto noSharedMemory = [] { return qgetenv("QT_XCB_NO_MITSHM"); };
        qunsetenv("QT_XCB_NO_MITSHM");
        choosePixelTransport(false);
        QCOMPARE(noSharedMemory(), QByteArray("1"));
        // The 1 left by the call above would now pass for the player's own setting and be kept, so
        // it is cleared before the other case is tried.
        qunsetenv("QT_XCB_NO_MITSHM");
        choosePixelTransport(true);
        QVERIFY(!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
        qputenv("QT_XCB_NO_MITSHM", "yes");
        choosePixelTransport(false);
        QCOMPARE(noSharedMemory(), QByteArray("yes"));
        choosePixelTransport(true);
        QCOMPARE(noSharedMemory(), QByteArray("yes"));
        if (wasSet)
            qputenv("QT_XCB_NO_MITSHM", before);
        else
            qunsetenv("QT_XCB_NO_MITSHM");
    }

    void theLanguageIsChosenOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("language"); // empty: not given
        QTest::addColumn<QString>("error");    // a part of the error, or empty
        QTest::newRow("nothing") << QStringList{} << ""
                                 << "";
        QTest::newRow("--lang en") << QStringList{"--lang", "en"} << "en"
                                   << "";
        QTest::newRow("--lang=pl") << QStringList{"--lang=pl"} << "pl"
                                   << "";
        // Capitals are accepted and stored in small letters, so the rest of the program has to
        // compare with "pl" and "en" only.
        QTest::newRow("--lang EN") << QStringList{"--lang", "EN"} << "en"
                                   << "";
        QTest::newRow("a language not offered") << QStringList{"--lang", "de"} << ""
                                                << "invalid language 'de' for '--lang' (pl or en)";
        QTest::newRow("a language with a control character")
            << QStringList{"--lang", "e\x1b[2Jn"} << ""
            << "invalid language 'e\\x1B[2Jn'";
        QTest::newRow("a language missing") << QStringList{"--lang"} << ""
                                            << "option '--lang' requires an argument";
    }
    void theLanguageIsChosenOnTheCommandLine() {
        QFETCH(QStringList, args);
        QFETCH(QString, language);
        QFETCH(QString, error);
        const CommandLine line = parseCommandLine(QStringList{"mrkuz"} + args);
        // The error column also says whether the program runs: an empty text means it does, with
        // exit code 0, and any other means a refusal with code 2. The check of the text alone
        // would let a row without an error pass, as an empty text is found in any string.
        QCOMPARE(line.run, error.isEmpty());
        QCOMPARE(line.options.language.value_or(QString()), language);
        QVERIFY2(line.error.contains(error), qPrintable(line.error));
        QCOMPARE(line.exitCode, error.isEmpty() ? 0 : 2);
        QVERIFY(parseCommandLine({"mrkuz", "--help"}).output.contains("--lang pl|en"));
    }

    void theTimeLimitIsChosenOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("args");
        // -1 is used for "not given" because 0 is a real answer here: it is what "none" gives.
        QTest::addColumn<int>("limit");     // -1: not given
        QTest::addColumn<QString>("error"); // a part of the error, or empty
        QTest::newRow("nothing") << QStringList{} << -1 << "";
        QTest::newRow("--time 450") << QStringList{"--time", "450"} << 450 << "";
        QTest::newRow("-t600") << QStringList{"-t600"} << 600 << "";
        QTest::newRow("--time=none") << QStringList{"--time=none"} << 0 << "";
        QTest::newRow("--time NONE") << QStringList{"--time", "NONE"} << 0 << "";
        QTest::newRow("--time 300, the game's own") << QStringList{"--time", "300"} << 300 << "";
        QTest::newRow("a time not offered")
            << QStringList{"--time", "500"} << -1
            << "invalid time '500' for '--time' (300, 450, 600 or none)";
        QTest::newRow("a time missing")
            << QStringList{"--time"} << -1 << "option '--time' requires an argument";
    }
    void theTimeLimitIsChosenOnTheCommandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, limit);
        QFETCH(QString, error);
        const CommandLine line = parseCommandLine(QStringList{"mrkuz"} + args);
        QCOMPARE(line.run, error.isEmpty());
        QCOMPARE(line.options.timeLimit.value_or(-1), limit);
        QVERIFY2(line.error.contains(error), qPrintable(line.error));
    }

    // The time chosen in the menu is the next run's; the command line's
    // holds for its run only.
    void aTimeChosenIsKeptAndTheCommandLineWinsForOneRun() {
        {
            // The block ends this run before the file is read and before the second run begins, so
            // the time can reach the second one only through the file. With no file there yet, the
            // first run starts at the default, 300.
            Program first;
            first.keepSettings({}, file());
            QCOMPARE(first.windows.MainForm.timeLimit(), 300);
            first.windows.MainForm.findChild<QAction*>("Czas600")->trigger();
            QCOMPARE(first.windows.MainForm.timeLimit(), 600);
        }
        QCOMPARE(loadSettings(file()).timeLimit, 600);
        {
            Options options;
            options.timeLimit = kNoTimeLimit;
            Program second;
            second.keepSettings(options, file());
            QCOMPARE(second.windows.MainForm.timeLimit(), kNoTimeLimit);
            QVERIFY(second.windows.MainForm.findChild<QAction*>("CzasBezLimitu")->isChecked());
            // Any change of a kept setting writes the file. Without this one the check below could
            // pass merely because the second run never saved; with it, the save must put down the
            // kept 600 and not the limit this run was started with.
            second.setMuted(true);
        }
        QCOMPARE(loadSettings(file()).timeLimit, 600);
    }

    // A factor counts as usable from 0.5 to 8, both ends included. A list holds plain factors or
    // screen=factor pairs with semicolons between them, and one bad entry drops the whole
    // variable: in "1;50" the 1 is lost with the 50.
    void scaleFactorsOutOfRangeAreDroppedWithALine_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("kept");
        const QByteArray one = "QT_SCALE_FACTOR";
        const QByteArray screens = "QT_SCREEN_SCALE_FACTORS";
        QTest::newRow("2") << one << QByteArray("2") << true;
        QTest::newRow("0.5 and 8, the ends") << screens << QByteArray("0.5;8") << true;
        QTest::newRow("screens by name") << screens << QByteArray("HDMI-1=1.5;DP-2=2") << true;
        QTest::newRow("100") << one << QByteArray("100") << false;
        QTest::newRow("0") << one << QByteArray("0") << false;
        QTest::newRow("nan") << one << QByteArray("nan") << false;
        QTest::newRow("inf") << one << QByteArray("inf") << false;
        QTest::newRow("a word") << one << QByteArray("big") << false;
        QTest::newRow("0.25") << one << QByteArray("0.25") << false;
        QTest::newRow("one screen of 50") << screens << QByteArray("1;50") << false;
        QTest::newRow("a named screen of 0") << screens << QByteArray("DP-1=0") << false;
    }
    void scaleFactorsOutOfRangeAreDroppedWithALine() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(bool, kept);
        qputenv(name.constData(), value);
        const QStringList lines = dropUnusableScaleFactors();
        QCOMPARE(qEnvironmentVariableIsSet(name.constData()), kept);
        // The rows run in one process, so a factor that was kept would still be set when the next
        // row begins.
        qunsetenv(name.constData());
        if (kept) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
        } else {
            // One line for the variable, however many entries its list has, with the name and the
            // value as they were found, so that the player can see which setting was passed over.
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].startsWith("mrkuz: " + name + "='" + value + "' is ignored"),
                     qPrintable(lines[0]));
        }
    }

    // An empty value stands for a variable that is not set. The rows with display 7351 count on no
    // X server running there. A problem is reported only where the check can tell that a
    // connection would fail; a form it does not judge, such as ":7351.x", is left for Qt to try.
    void theDisplayIsJudgedFromTheEnvironment_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("problem");
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("offscreen")
            << QByteArray("offscreen") << QByteArray() << QByteArray() << false;
        QTest::newRow("xcb without DISPLAY")
            << QByteArray("xcb") << QByteArray() << QByteArray() << true;
        QTest::newRow("no server at DISPLAY")
            << QByteArray() << QByteArray(":7351") << QByteArray() << true;
        QTest::newRow("no server at a unix DISPLAY with a screen")
            << QByteArray() << QByteArray("unix:7351.0") << QByteArray() << true;
        QTest::newRow("a DISPLAY not of the local kind is left to Qt")
            << QByteArray() << QByteArray(":7351.x") << QByteArray() << false;
        QTest::newRow("no server over TCP at DISPLAY")
            << QByteArray() << QByteArray("127.0.0.1:7351") << QByteArray() << true;
        QTest::newRow("no server at a named host's DISPLAY")
            << QByteArray() << QByteArray("localhost:7351.0") << QByteArray() << true;
        QTest::newRow("a DISPLAY of a kind the X library refuses is left to Qt")
            << QByteArray() << QByteArray("decnet/far:0") << QByteArray() << false;
        // The platforms are tried in turn, so xcb without a display is no problem as long as
        // another that needs none comes after it.
        QTest::newRow("xcb failing, then offscreen")
            << QByteArray("xcb;offscreen") << QByteArray() << QByteArray() << false;
        QTest::newRow("XCB, as Qt reads it, without DISPLAY")
            << QByteArray("XCB") << QByteArray() << QByteArray() << true;
        QTest::newRow("Wayland, as Qt reads it, with no compositor")
            << QByteArray("Wayland") << QByteArray() << QByteArray("mrkuz-test-none") << true;
        QTest::newRow("no compositor at WAYLAND_DISPLAY")
            << QByteArray() << QByteArray() << QByteArray("mrkuz-test-none") << true;
    }
    void theDisplayIsJudgedFromTheEnvironment() {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, problem);
        const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                    qgetenv("WAYLAND_DISPLAY")};
        // Used both for setting up a row and for restoring afterwards, which is why it removes the
        // variable when the value is empty.
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("QT_QPA_PLATFORM", platform);
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", wayland);
        // The result is held until the environment is back, since a failing QCOMPARE leaves the
        // function at once and the later tests would then run with this row's display.
        const auto found = displayProblem();
        set("QT_QPA_PLATFORM", saved[0]);
        set("DISPLAY", saved[1]);
        set("WAYLAND_DISPLAY", saved[2]);
        QCOMPARE(found.has_value(), problem);
    }

    // The first save gives each field set here a value other than its default, so a field that is
    // not written or not read makes the comparison fail.
    void settingsComeBackAsTheyWereSaved() {
        Settings s;
        s.viewPercent = 300;
        s.fullScreen = true;
        s.muted = true;
        s.volume = 35;
        s.audioGuide = true;
        s.beacon = true;
        s.windowPlace = QPoint(120, 80);
        s.language = QStringLiteral("en");
        s.timeLimit = 600;
        QCOMPARE(saveSettings(s, file()), QString());
        QCOMPARE(loadSettings(file()), s);
        // Saving without a place over a file that has one must take the old entry out, or the
        // window would go back to 120, 80.
        s.windowPlace.reset();
        QCOMPARE(saveSettings(s, file()), QString());
        QCOMPARE(loadSettings(file()), s);
        s.viewPercent = kLargestView; // "Największy"
        s.timeLimit = kNoTimeLimit;
        QCOMPARE(saveSettings(s, file()), QString());
        QCOMPARE(loadSettings(file()), s);
    }

    // The list of keys in the help is checked against the table the window uses, so a key added
    // there must appear in the help as well. The blank after the name keeps it from being found
    // merely as the start of a longer word.
    void theHelpListsEveryKeyOfTheWindow() {
        const CommandLine line = parseCommandLine({"mrkuz", "--help"});
        for (const WindowKey& key : kWindowKeys)
            QVERIFY2(line.output.contains(QLatin1String(key.keysEnglish) + QLatin1Char(' ')),
                     key.keysEnglish);
    }

    // A place that no screen shows is dropped while loading, so the window reports none. The save
    // that follows must drop it from the file too, and not carry the old entry along.
    void aKeptPlaceOnNoScreenIsForgotten() {
        Settings s;
        s.windowPlace = QPoint(-5000, 9000);
        QCOMPARE(saveSettings(s, file()), QString());
        {
            Program p;
            p.keepSettings({}, file());
            QCOMPARE(p.windows.MainForm.movedPlace(), std::optional<QPoint>());
            p.setMuted(true); // saves the settings
        }
        QCOMPARE(loadSettings(file()).windowPlace, std::optional<QPoint>());
    }

    void aMissingOrDamagedFileGivesTheDefaults_data() {
        QTest::addColumn<QByteArray>("text");
        // The length is given because the text contains a zero byte, at which a QByteArray made
        // from a plain literal would end.
        QTest::newRow("garbage") << QByteArray("\x7f\x45\x4c\x46\x00\x01[[[=\n\xff\xfe;;\n", 16);
        // Each entry is well formed as a line but has a value that cannot be used: 101 is one
        // above the full volume, and 500 is not among the times on offer. Each must fall back to
        // its own default.
        QTest::newRow("values out of range")
            << QByteArray("[view]\nsize=260\nfullscreen=maybe\nplace=1,x\nlanguage=xx\n"
                          "[sound]\nvolume=101\nmute=7\n[game]\ntime=500\n");
        // The bracket is never closed, so the size below it belongs to no known section: 100 is
        // expected, not 200.
        QTest::newRow("a broken section") << QByteArray("[view\nsize=200\n");
        QTest::newRow("empty") << QByteArray();
    }
    void aMissingOrDamagedFileGivesTheDefaults() {
        QFETCH(QByteArray, text);
        write(text);
        const Settings read = loadSettings(file());
        QCOMPARE(read.viewPercent, 100);
        QCOMPARE(read.fullScreen, false);
        QCOMPARE(read.muted, false);
        QCOMPARE(read.volume, 100);
        QCOMPARE(read.language, QStringLiteral("pl"));
        QCOMPARE(read.audioGuide, false);
        QVERIFY(!read.windowPlace.has_value());
        QCOMPARE(read.timeLimit, 300);
        // And the next save writes a good file over it.
        Settings s;
        // The save is compared as a whole, so nothing of the damaged text may survive beside the
        // new values.
        s.viewPercent = 150;
        QCOMPARE(saveSettings(s, file()), QString());
        QCOMPARE(loadSettings(file()), s);
    }

    void aFileOverTheCapIsNotReadAndTheNextSaveReplacesIt() {
        // With 65536 semicolons the file comes to 65571 bytes. Good entries stand both before and
        // after the filling, so reading only the first part would show as a size of 200 and
        // reading it all as a volume of 30 too. Defaults alone mean that the file was refused as a
        // whole.
        QByteArray big = "[view]\nsize=200\n";
        big.append(QByteArray(64 * 1024, ';')).append("\n[sound]\nvolume=30\n");
        write(big);
        QCOMPARE(loadSettings(file()), Settings());
        write("[view]\nsize=200\n");
        QCOMPARE(loadSettings(file()).viewPercent, 200); // the same, small, is read
    }

    // An empty expected path means that there is nowhere to keep the settings. XDG_CONFIG_HOME
    // counts only as an absolute path; otherwise .config in the home is used, and the home must
    // exist and be something other than the root folder.
    void theSettingsFileIsInAHomeOrNowhere_data() {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected"); // "HOME" stands for the test's home
        QTest::newRow("XDG_CONFIG_HOME")
            << QByteArray("/x/conf") << QByteArray("HOME") << "/x/conf/mrkuz/mrkuz.ini";
        QTest::newRow("a relative XDG_CONFIG_HOME is ignored")
            << QByteArray("conf") << QByteArray("HOME") << "HOME/.config/mrkuz/mrkuz.ini";
        QTest::newRow("an empty XDG_CONFIG_HOME is ignored")
            << QByteArray("") << QByteArray("HOME") << "HOME/.config/mrkuz/mrkuz.ini";
        QTest::newRow("a home of / is no home") << QByteArray() << QByteArray("/") << "";
        QTest::newRow("a home that is not there is no home")
            << QByteArray() << QByteArray("/nonexistent/home") << "";
    }
    void theSettingsFileIsInAHomeOrNowhere() {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        const QByteArray keptConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray keptHome = qgetenv("HOME");
        const QByteArray testHome = config.path().toLocal8Bit();
        qputenv("XDG_CONFIG_HOME", configHome);
        // The word HOME in a row is replaced by the temporary folder, which is not known when the
        // table is written and which does exist, as a home must. The expected path gets the same
        // replacement below.
        qputenv("HOME", home == "HOME" ? testHome : home);
        const QString found = settingsFile();
        // Both variables go back before the comparison, as a failure there ends the function and
        // the other tests rely on the folder set in initTestCase.
        qputenv("XDG_CONFIG_HOME", keptConfig);
        qputenv("HOME", keptHome);
        QCOMPARE(found, QString(expected).replace(QLatin1String("HOME"), config.path()));
    }

    // Only files the game itself named as its scratch go, once the process
    // that made them has: the player's own files beside the settings stay,
    // however old and however named.
    void savingRemovesOnlyTheScratchFilesOfItsOwnSavesThatWereKilled() {
        write("");
        const auto named = [this](const char* pattern, qint64 pid) {
            return file() + QString::fromLatin1(pattern).arg(pid);
        };
        // This is 2147483632, far above the highest process number Linux gives out, so no process
        // can have it.
        const qint64 gone = 0x7ffffff0;
        // The parent is a process that is surely running and is not this one, so its scratch files
        // must be taken for a save still under way.
        const qint64 alive = ::getppid();
        // These four forms of name count as the game's own scratch, and each carries the number of
        // the process that made it. The list below repeats three of them with a living process and
        // adds names without a number, such as a player's backup.
        const QStringList removed{named(".mrkuz-scratch-%1-Ab12Cd", gone), named(".%1.new", gone),
                                  named(".%1.new.lock", gone), named(".%1.new.AbCdEf", gone)};
        const QStringList kept{named(".mrkuz-scratch-%1-Ab12Cd", alive),
                               named(".%1.new", alive),
                               named(".%1.new.lock", alive),
                               file() + ".backup",
                               file() + ".orig01",
                               file() + ".Ab12Cd"};
        for (const QString& name : removed + kept) {
            QFile made(name);
            QVERIFY(made.open(QIODevice::WriteOnly));
            // All the files are made an hour old, those to be kept as well, so age cannot be what
            // decides between them. The time can be set only while the file is open.
            QVERIFY(made.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        QCOMPARE(saveSettings(Settings(), file()), QString());
        for (const QString& name : removed)
            QVERIFY2(!QFileInfo::exists(name), qPrintable(name));
        // The kept files are removed here because init clears only the settings file, and
        // savingReplacesTheFileInOneStep expects to find nothing else in this folder.
        for (const QString& name : kept) {
            QVERIFY2(QFileInfo::exists(name), qPrintable(name));
            QFile::remove(name);
        }
    }

    // The folder takes the very name of the settings file. Loading treats it like a missing file,
    // and saving returns its reason as text, which aFailedSaveIsToldOfOnceAndNothingChosenIsLost
    // expects to see in the printed message.
    void aFolderWhereTheFileShouldBeIsNoCrash() {
        QDir().mkpath(file());
        QCOMPARE(loadSettings(file()), Settings());
        QCOMPARE(saveSettings(Settings(), file()),
                 QStringLiteral("a folder of that name is in the way"));
        QDir(file()).removeRecursively();
    }

    void savingReplacesTheFileInOneStep() {
        Settings s;
        s.viewPercent = 200;
        QCOMPARE(saveSettings(s, file()), QString());
        // A second name for the old file: writing in place would change it too.
        const QString old = config.filePath(QStringLiteral("old.ini"));
        // A hard link cannot be made over a name that is in use, so one left by an earlier run of
        // this test must go first. The link lies outside the mrkuz folder and so does not appear
        // in the listing at the end.
        QFile::remove(old);
        QCOMPARE(::link(QFile::encodeName(file()).constData(), QFile::encodeName(old).constData()),
                 0);
        s.viewPercent = 300;
        QCOMPARE(saveSettings(s, file()), QString());
        // The old name still gives 200, so the save put a new file under the settings name and
        // left the old content alone. A program reading at that moment sees either the old file or
        // the new one, never half of one.
        QCOMPARE(loadSettings(old).viewPercent, 200);
        QCOMPARE(loadSettings(file()).viewPercent, 300);
        QCOMPARE(QDir(config.filePath(QStringLiteral("mrkuz"))).entryList(QDir::Files),
                 QStringList{"mrkuz.ini"}); // no scratch file left behind
    }

    void aSizeChosenIsTheSizeOfTheNextRunAndTheCommandLineWinsForOneRun() {
        {
            Program first;
            first.keepSettings({}, file());
            first.start();
            QCOMPARE(first.windows.MainForm.viewPercent(), 100);
            first.windows.MainForm.findChild<QAction*>("Widok200")->trigger();
            QCOMPARE(first.windows.MainForm.viewPercent(), 200);
        }
        {
            // The kept size is in force as soon as keepSettings returns; this run is never
            // started.
            Program second;
            second.keepSettings({}, file());
            QCOMPARE(second.windows.MainForm.viewPercent(), 200);
        }
        {
            // The size and the mute given for this run differ from what is in the file, so the two
            // checks after the block would notice if either were written back.
            Options options;
            options.viewPercent = 150;
            options.mute = true;
            Program third;
            third.keepSettings(options, file());
            QCOMPARE(third.windows.MainForm.viewPercent(), 150);
            QVERIFY(third.muted());
        }
        QCOMPARE(loadSettings(file()).viewPercent, 200); // the run's choice was not kept
        QCOMPARE(loadSettings(file()).muted, false);
        // A damaged file must not keep the next run from opening: the window gets its default size
        // and its default place, 29, 4.
        write("\x01\x02garbage=[\n");
        Program fourth;
        fourth.keepSettings({}, file());
        QCOMPARE(fourth.windows.MainForm.viewPercent(), 100);
        QCOMPARE(fourth.windows.MainForm.pos(), QPoint(29, 4));
    }

    // Polish unless the player picks English; the pick is kept, and the
    // command line's choice is for its run alone.
    void aLanguageChosenIsTheLanguageOfTheNextRunAndTheCommandLineWinsForOneRun() {
        {
            Program first;
            first.keepSettings({}, file());
            QCOMPARE(first.windows.MainForm.language(), ui::Language::Polish);
            // The menu is found by its object name, which stays the same in both languages, while
            // the title tells which language is shown. It changes at once when the item is chosen,
            // without a new start.
            QCOMPARE(first.windows.MainForm.findChild<QMenu*>("Gra1")->title(), "&Gra");
            first.windows.MainForm.findChild<QAction*>("JezykEnglish")->trigger();
            QCOMPARE(first.windows.MainForm.findChild<QMenu*>("Gra1")->title(), "&Game");
        }
        QCOMPARE(loadSettings(file()).language, QStringLiteral("en"));
        {
            Program second;
            second.keepSettings({}, file());
            QCOMPARE(second.windows.MainForm.language(), ui::Language::English);
            QCOMPARE(second.windows.MainForm.findChild<QMenu*>("Gra1")->title(), "&Game");
        }
        {
            // The run shows Polish over a kept English, and the file still says "en" afterwards.
            Options options;
            options.language = QStringLiteral("pl");
            Program third;
            third.keepSettings(options, file());
            QCOMPARE(third.windows.MainForm.language(), ui::Language::Polish);
        }
        QCOMPARE(loadSettings(file()).language, QStringLiteral("en"));
    }

    // A save that fails (here a folder stands where the file goes) is told of
    // once, however often it fails; nothing chosen meanwhile is lost: the
    // next save that can write, or the game's closing, writes it all.
    void aFailedSaveIsToldOfOnceAndNothingChosenIsLost() {
        // Made before both runs, so it outlives them and gathers the messages of the two,
        // including any written while a run is being closed.
        const StandardError told;
        const QString failed =
            QStringLiteral(
                "mrkuz: cannot save the settings to %1 (a folder of that name is in the way); "
                "the game keeps them and tries again at the next change and as it closes\n")
                .arg(file());
        {
            QDir().mkpath(file());
            Program p;
            p.keepSettings({}, file());
            // Three changes mean three saves that fail, but only the first is told of. The values
            // stay in the program, and the save at volume 20, once the folder is gone, also writes
            // the mute chosen in between.
            p.setVolume(40);
            p.setMuted(true);
            p.setVolume(30);
            QCOMPARE(told.text(), failed);
            QDir(file()).removeRecursively();
            p.setVolume(20);
            QCOMPARE(loadSettings(file()).volume, 20);
            QVERIFY(loadSettings(file()).muted); // chosen while the saves failed
        }
        {
            Program p;
            p.keepSettings({}, file());
            QVERIFY(p.muted());
            // The file is replaced by a folder during the run, so the volume of 20 exists only in
            // the program from here on. The check after the block finds it again because the
            // closing save writes all the settings, not just the one that changed.
            QFile::remove(file());
            QDir().mkpath(file());
            p.setMuted(false);
            QDir(file()).removeRecursively();
            // After the folder is gone no setting changes any more, so only the closing of the
            // game can write the file. The signal is sent by hand, since the test's own
            // application goes on running.
            QMetaObject::invokeMethod(qApp, "aboutToQuit");
        }
        QCOMPARE(loadSettings(file()).muted, false);
        QCOMPARE(loadSettings(file()).volume, 20);
        QCOMPARE(told.text(), failed + failed); // once in each run
    }

    void theSoundSettingsAreKept() {
        {
            Program p;
            p.keepSettings({}, file());
            QCOMPARE(p.volume(), 100);
            QVERIFY(!p.muted());
            p.setVolume(40);
            p.setMuted(true);
        }
        // A new Program takes its sound from the file alone, so both values must have been written
        // by the first one.
        Program again;
        again.keepSettings({}, file());
        QCOMPARE(again.volume(), 40);
        QVERIFY(again.muted());
    }

    void theSoundsToWalkByAreOffUntilAskedForAndThenKept() {
        {
            Program p;
            p.keepSettings({}, file());
            QVERIFY(!p.windows.MainForm.audioGuide());
            QVERIFY(!p.windows.MainForm.beacon());
            p.windows.MainForm.findChild<QAction*>(QStringLiteral("DzwiekiOrientacyjne"))
                ->trigger();
            p.windows.MainForm.findChild<QAction*>(QStringLiteral("SygnalCelu"))->trigger();
        }
        {
            Program again;
            again.keepSettings({}, file());
            QVERIFY(again.windows.MainForm.audioGuide());
            QVERIFY(again.windows.MainForm.beacon());
            // The guide is turned off again but the beacon is left on. In the last run the guide
            // can then come only from the command line, and the file must go on saying that it is
            // off.
            again.windows.MainForm.findChild<QAction*>(QStringLiteral("DzwiekiOrientacyjne"))
                ->trigger();
        }
        Options asked;
        asked.audioGuide = true; // --audio-guide
        Program once;
        once.keepSettings(asked, file());
        QVERIFY(once.windows.MainForm.audioGuide());
        QVERIFY(!loadSettings(file()).audioGuide);
    }
};

// The macro makes the application object that the windows of each Program and the aboutToQuit call
// depend on. The moc file follows because the test class is declared in this source.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
