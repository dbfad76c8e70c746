// The kept results: each ending counted by the window as the player plays,
// the best time and a new record, a table for each time limit, clearing,
// a damaged file, and two copies of the game adding to one file.
#include "Results.h"

#include "Announcer.h"
#include "EventPlayer.h"
#include "Events.h"
#include "Program.h"
#include "ResultsDialog.h"
#include "SpokenStatus.h"
#include "StatusPanel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace mrkuz;

namespace {

// The events of a script; the driver's own commands (width, fail, heal) are
// left out.
std::vector<Event> scriptEvents(const char* path) {
    // A path that cannot be opened raises no error here: the text simply stays empty. For the
    // playthrough, win() would then fail at its check for the end screen.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Event> events;
    // A command is a variant, and get_if gives null for those that hold no Event, so they drop out
    // while the events keep the script's order.
    for (const robust::Command& c : robust::commandsOfScript(text.str()))
        if (const auto* e = std::get_if<Event>(&c))
            events.push_back(*e);
    return events;
}

// Read and parsed once, at the first call. The static vector lives to the end of the run, so the
// references win() takes stay valid however many games are played.
const std::vector<Event>& playthrough() {
    static const auto events = scriptEvents(MRKUZ_REPLAY_SCRIPTS "/playthrough.txt");
    return events;
}

// A fixed time on a day of one month, so that a test can tell by its date which result was kept.
// The day must be from 1 to 31, or the QDate is invalid.
QDateTime onDay(int day) {
    return QDateTime(QDate(2026, 3, day), QTime(9, 30));
}

// A failed QVERIFY or QCOMPARE returns from this helper alone. The test is marked as failed, but
// the caller runs on.
void writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The key of the game with the ordinary time limit: "300", as the hand-written files below spell
// it.
const QString kTable = resultsTableKey(kFullTime);

} // namespace

// Tests of the results file at two levels: addResult, readResults and clearResults called
// directly, and whole games driven through a Program's window. Each test starts with an empty
// settings folder, and table() reads the file afresh, so the counts checked are those on the disk
// and not those a Program holds in memory.
class Results_ : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    QString settings() const { return config.filePath(QStringLiteral("mrkuz/mrkuz.ini")); }
    // Derived from the settings path by the function under test, so a Program given settings()
    // writes where the checks read.
    QString file() const { return resultsFile(settings()); }

    // A game won with `secondsLeft` on the clock, played from START (or from
    // the program's start when `fromStart` is false).
    static void win(Program& p, int secondsLeft, bool fromStart = true) {
        // Spends the surplus seconds first and then plays the script, whose own ticks bring the
        // clock down to `secondsLeft`. With 300 on the clock, 120 wanted and a script of n ticks,
        // the loop plays 180 - n ticks and the script the other n. `secondsLeft` must therefore be
        // at most the time shown less n; with more, the loop does nothing and the last check
        // fails.
        ui::EventPlayer driver(p.windows.MainForm);
        driver.play(event::Activate{}); // the window's width, which walking needs
        if (fromStart)
            driver.play(event::Start{});
        // The playthrough takes seconds of its own.
        const auto& events = playthrough();
        const auto own = std::count_if(events.begin(), events.end(), [](const Event& e) {
            return std::holds_alternative<event::ClockTick>(e);
        });
        // The starting value is read after START has been played, since START may have reset the
        // clock of an earlier game.
        for (int t = p.windows.Session.shown().timeLeft - int(own); t > secondsLeft; --t)
            driver.play(event::ClockTick{});
        for (const Event& e : playthrough())
            driver.play(e);
        // These checks return from win() alone when they fail, so a caller still reaches its own
        // clean-up, such as giving stderr back.
        QVERIFY(p.windows.Session.shown().isShown(Obj::ImageKoniec));
        QCOMPARE(p.windows.Session.shown().timeLeft, secondsLeft);
    }

    // Begins with a START of its own, so a game the player has begun in this Program is cut off
    // here and may be counted as unfinished.
    static void play(Program& p, const char* script) {
        ui::EventPlayer driver(p.windows.MainForm);
        driver.play(event::Activate{});
        driver.play(event::Start{});
        for (const Event& e : scriptEvents(script))
            driver.play(e);
    }

    // A missing file, a file that cannot be read and a key without a table all give an empty
    // table, with its counts at zero. The reading problem is dropped, so tests that care about it
    // call readResults themselves.
    static ResultsTable table(const QString& file, const QString& key = kTable) {
        const ReadResults read = readResults(file);
        const auto found = read.results.find(key);
        return found == read.results.end() ? ResultsTable{} : found->second;
    }

private slots:
    // Set before any test runs, so that settingsFile(), which takes no path, resolves inside the
    // temporary folder and not in the user's own configuration.
    void initTestCase() {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    // QtTest calls this before each test function and again before each data row, so no result is
    // carried from one to the next.
    void init() {
        QDir(config.filePath(QStringLiteral("mrkuz"))).removeRecursively();
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("mrkuz"))));
    }

    void theResultsLieBesideTheSettings() {
        QCOMPARE(resultsFile(settingsFile()),
                 config.filePath(QStringLiteral("mrkuz/results.json")));
        // Without a settings path there is no results path either.
        QCOMPARE(resultsFile(QString()), QString());
    }

    // A record needs strictly more time left than the best so far: after 120, another 120 is none,
    // 200 is one, and 199 after it is none.
    void aBetterTimeReplacesTheBestAndAWorseOneDoesNot() {
        const struct {
            int left;
            bool record;
            int best;
        } games[] = {{120, true, 120},
                     {80, false, 120},
                     {120, false, 120},
                     {200, true, 200},
                     {199, false, 200}};
        int day = 1;
        for (const auto& game : games) {
            const AddedResult added =
                addResult({kTable, Ending::Won, game.left, onDay(day++)}, file());
            QCOMPARE(added.problem, QString());
            QCOMPARE(added.record, game.record);
            QCOMPARE(table(file()).best->secondsLeft, game.best);
        }
        const ResultsTable kept = table(file());
        QCOMPARE(kept.won, 5);
        // The 200 was the fourth game, so its date is day 4. The date shows that the whole win was
        // kept, not just its time.
        QCOMPARE(kept.best, (Win{200, onDay(4)}));
        // The earlier of two equal times stays the best.
        QCOMPARE(addResult({kTable, Ending::Won, 200, onDay(9)}, file()).record, false);
        QCOMPARE(table(file()).best, (Win{200, onDay(4)}));
    }

    // Twelve wins with 101 to 112 seconds left: the count goes on to 12 while the list drops 101
    // and 102, leaving 112 first and 103 last. The time left rises with the date here, yet it is
    // the newest that are kept, not the best.
    void onlyTheLastTenWinsAreKeptTheNewestFirst() {
        for (int day = 1; day <= 12; ++day)
            QCOMPARE(addResult({kTable, Ending::Won, 100 + day, onDay(day)}, file()).problem,
                     QString());
        const ResultsTable kept = table(file());
        QCOMPARE(kept.won, 12);
        QCOMPARE(kept.lastWins.size(), kLastWins);
        QCOMPARE(kept.lastWins.first(), (Win{112, onDay(12)}));
        QCOMPARE(kept.lastWins.last(), (Win{103, onDay(3)}));
    }

    void eachTimeLimitHasATableOfItsOwn() {
        const QString longer = resultsTableKey(450), none = resultsTableKey(std::nullopt);
        QCOMPARE(none, QStringLiteral("none"));
        QVERIFY(addResult({kTable, Ending::Won, 100, onDay(1)}, file()).record);
        // A first win of a longer game is a record of its own table, even
        // with less time left than the five minutes' best.
        QVERIFY(addResult({longer, Ending::Won, 50, onDay(2)}, file()).record);
        QVERIFY(!addResult({longer, Ending::Won, 40, onDay(3)}, file()).record);
        QVERIFY(!addResult({kTable, Ending::Won, 60, onDay(4)}, file()).record);
        // A lost game still creates the table of its limit, which is why three tables are found
        // below, but it is no record even as the first game there.
        QVERIFY(!addResult({none, Ending::Late, 0, onDay(5)}, file()).record);
        QVERIFY(!addResult({longer, Ending::Bomb, 0, onDay(6)}, file()).record);
        const ReadResults read = readResults(file());
        QCOMPARE(read.results.size(), std::size_t(3));
        QCOMPARE(read.results.at(kTable).best, (Win{100, onDay(1)}));
        QCOMPARE(read.results.at(kTable).won, 2);
        QCOMPARE(read.results.at(kTable).bomb, 0);
        QCOMPARE(read.results.at(longer).best, (Win{50, onDay(2)}));
        QCOMPARE(read.results.at(longer).won, 2);
        QCOMPARE(read.results.at(longer).bomb, 1);
        QCOMPARE(read.results.at(none).late, 1);
        QCOMPARE(read.results.at(none).won, 0);
        // The table asked for comes first whatever its limit. Of the others, 300 comes before
        // "none" here, and 450 before "none" in the next check.
        QCOMPARE(tablesInOrder(read.results, longer), (QList<QString>{longer, kTable, none}));
        QCOMPARE(tablesInOrder(read.results, kTable), (QList<QString>{kTable, longer, none}));
    }

    void clearingEmptiesEveryTable() {
        QVERIFY(addResult({kTable, Ending::Won, 100, onDay(1)}, file()).record);
        QVERIFY(!addResult({resultsTableKey(600), Ending::Bomb, 0, onDay(1)}, file()).record);
        QCOMPARE(readResults(file()).results.size(), std::size_t(2));
        QCOMPARE(clearResults(file()), QString());
        QVERIFY(readResults(file()).results.empty());
        // What clearing leaves behind must read as a sound file without results, or the player
        // would be told of damage after each clearing.
        QCOMPARE(readResults(file()).problem, QString());
        // The next win is the first again.
        QVERIFY(addResult({kTable, Ending::Won, 10, onDay(2)}, file()).record);
    }

    // A missing file is the normal state before the first game, so unlike a damaged one it gives
    // an empty problem text.
    void aMissingFileGivesNoResultsAndNothingToTell() {
        const ReadResults read = readResults(file());
        QVERIFY(read.results.empty());
        QCOMPARE(read.problem, QString());
        QCOMPARE(resultsReport(read.results, kTable), QStringLiteral("No results yet.\n"));
    }

    void aDamagedFileGivesNoResultsAndIsReplacedByTheNextGame_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("[view]\nsize=200\n");
        QTest::newRow("cut short") << QByteArray(R"({"format":1,"tables":{"300":{"won":)");
        QTest::newRow("a list") << QByteArray("[1, 2, 3]");
        QTest::newRow("no tables") << QByteArray(R"({"format":1})");
        // Well-formed JSON with an empty table list: the format number alone must be enough to
        // refuse it.
        QTest::newRow("another format") << QByteArray(R"({"format":7,"tables":{}})");
        QTest::newRow("a negative count") << QByteArray(
            R"({"format":1,"tables":{"300":{"won":-1,"bomb":0,"late":0,"unfinished":0,"lastWins":[]}}})");
        QTest::newRow("a win without a date") << QByteArray(
            R"({"format":1,"tables":{"300":{"won":1,"bomb":0,"late":0,"unfinished":0,"lastWins":[{"left":5}]}}})");
        // The length is given because the first byte is zero: without it the array would end there
        // and the row would test an empty file.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
        QTest::newRow("far too large") << QByteArray(300 * 1024, ' ');
    }
    void aDamagedFileGivesNoResultsAndIsReplacedByTheNextGame() {
        QFETCH(QByteArray, bytes);
        writeFile(file(), bytes);
        const ReadResults read = readResults(file());
        QVERIFY(read.results.empty());
        QVERIFY(!read.problem.isEmpty());
        const AddedResult added = addResult({kTable, Ending::Bomb, 0, onDay(1)}, file());
        // The two texts are kept apart: `readProblem` tells what was wrong with the old file,
        // `problem` whether the new result could be saved. Here the first is set and the second
        // empty, since the damaged file is replaced by one holding just this game.
        QCOMPARE(added.readProblem, read.problem);
        QCOMPARE(added.problem, QString());
        QCOMPARE(readResults(file()).problem, QString());
        QCOMPARE(table(file()).bomb, 1);
    }

    void aDamagedFileIsToldOfOnceAndTheGameGoesOn() {
        writeFile(file(), "not a results file");
        QTemporaryFile errors;
        QVERIFY(errors.open());
        // Text still in stdio's buffer must go out to the real stderr before descriptor 2 is
        // turned to the temporary file, and the second flush below sends the captured text there
        // before it is turned back. No check stands directly between the two switches, as a
        // failing one would return with stderr still redirected.
        std::fflush(stderr);
        const int saved = ::dup(2);
        ::dup2(errors.handle(), 2);
        Program p;
        p.keepSettings({}, settings());
        // Opening the results reads the damaged file once, and the win after it reads it again to
        // add to it. Both meet the same damage, and one message must come of it.
        p.windows.MainForm.findChild<QAction*>(QStringLiteral("Wyniki1"))->trigger();
        win(p, 250, false);
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        // Opened anew by name, so reading starts at the beginning: the descriptor written through
        // has its position at the end of the text.
        QFile told(errors.fileName());
        QVERIFY(told.open(QIODevice::ReadOnly));
        // One line about the results, whatever else the toolkit may say.
        QList<QByteArray> lines = told.readAll().trimmed().split('\n');
        lines.removeIf([](const QByteArray& line) { return !line.contains("results"); });
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("mrkuz: the results in " + QFile::encodeName(file()) +
                                     " cannot be read"),
                 lines[0].constData());
        QCOMPARE(table(file()).won, 1);
        QVERIFY(p.windows.MainForm.statusBar()->recordLine()->isVisibleTo(
            p.windows.MainForm.statusBar()));
    }

    void aWinABombALateEndingAndAnUnfinishedGameAreEachCounted() {
        {
            Program p;
            p.keepSettings({}, settings());
            ui::EventPlayer driver(p.windows.MainForm);
            // Leaves 270 seconds, so the 300 ticks that follow are enough to run the clock out
            // after the win.
            win(p, 270, false);
            QCOMPARE(table(file()).won, 1);
            // The boss who comes once the clock has run out after the win is
            // no late ending.
            for (int t = 0; t < 300; ++t)
                driver.play(event::ClockTick{});
            QVERIFY(p.windows.Session.shown().isShown(Obj::ImageBoss));
            // START, the bomb, then the boss after it, then START.
            play(p, MRKUZ_FUZZ_SCRIPTS "/bomb-ending.txt");
            // START at once, the boss, START, and START again at once.
            play(p, MRKUZ_FUZZ_SCRIPTS "/late-ending.txt");
            // Read after both scripts: had the boss after the win or the one after the bomb been
            // counted as late, this would show more than one. Zero unfinished games shows that a
            // START after an ending, or straight after another START, counts nothing.
            ResultsTable kept = table(file());
            QCOMPARE(kept.won, 1);
            QCOMPARE(kept.bomb, 1);
            QCOMPARE(kept.late, 1);
            QCOMPARE(kept.unfinished, 0);
            // A step, then START: unfinished.
            driver.play(event::KeyDown{key::kRight});
            driver.play(event::KeyUp{key::kRight});
            // This START ends a game in which the player has moved, which is what makes it
            // unfinished.
            driver.play(event::Start{});
            QCOMPARE(table(file()).unfinished, 1);
            // A second on the clock after START, then quitting: unfinished.
            driver.play(event::ClockTick{});
            // Emits the signal by name, as Qt keeps it from being emitted directly. The handlers
            // run as at a real exit, but the application does not quit. It reaches each Program
            // alive, hence the block around this one: it must be gone before the second Program's
            // turn.
            QMetaObject::invokeMethod(qApp, "aboutToQuit");
            kept = table(file());
            // One for the step cut off by START, one for the game in which the clock had ticked
            // after START.
            QCOMPARE(kept.unfinished, 2);
            QCOMPARE(kept.won, 1);
            QCOMPARE(kept.bomb, 1);
            QCOMPARE(kept.late, 1);
        }
        // A game the player has not played is no unfinished one.
        Program p;
        p.keepSettings({}, settings());
        ui::EventPlayer driver(p.windows.MainForm);
        // A tick before the first START, with no key pressed, does not make a game played, nor
        // does a START followed at once by quitting. The count stays at the 2 from above.
        driver.play(event::ClockTick{});
        driver.play(event::Start{});
        QMetaObject::invokeMethod(qApp, "aboutToQuit");
        QCOMPARE(table(file()).unfinished, 2);
    }

    void aNewRecordIsShownAfterTheRemarkAndSaidAfterTheEnding() {
        Program p;
        p.keepSettings({}, settings());
        ui::StatusPanel& bar = *p.windows.MainForm.statusBar();
        QStringList said;
        QObject::connect(p.windows.MainForm.spoken().announcer(), &ui::Announcer::said,
                         [&](const QString& text) { said << text; });
        const struct {
            int left;
            bool record;
        } games[] = {{200, true}, {150, false}, {200, false}, {260, true}};
        bool first = true;
        for (const auto& game : games) {
            said.clear();
            // std::exchange gives true the first time and false afterwards, so the first game goes
            // on from the program's start and the later ones begin with START, which must also
            // clear the last record.
            win(p, game.left, !std::exchange(first, false));
            // The remark is the rules' own.
            QCOMPARE(bar.statusText()->text(),
                     QStringLiteral("Gratuluję ! Dzisiaj nie spóźnisz się do pracy."));
            QCOMPARE(bar.recordLine()->isVisibleTo(&bar), game.record);
            const QString record = QStringLiteral("Nowy rekord: %1 s w zapasie").arg(game.left);
            // value(0) gives an empty string when nothing matches, so a missing announcement fails
            // the next check with all that was said printed, instead of reading past the list.
            const QString won = said.filter(QStringLiteral("Wygrałeś")).value(0);
            QVERIFY2(won.startsWith(QStringLiteral("Zdążyłęś ! Koniec Gry. Wygrałeś!")),
                     qPrintable(said.join(" | ")));
            QCOMPARE(won.endsWith(record), game.record);
            // Exactly one announcement mentions the record: it is the tail of the ending's own
            // sentence and must not be said a second time by itself.
            QCOMPARE(said.filter(QStringLiteral("rekord")).size(), game.record ? 1 : 0);
            if (game.record) {
                QCOMPARE(bar.recordLine()->text(), record);
                // After the remark, on the same line.
                QVERIFY(bar.recordLine()->x() > bar.statusText()->geometry().right());
                // Tests a point one pixel inside the record's left edge, at the height of the
                // remark's middle. That holds on a shared line even if the two labels differ in
                // height.
                QVERIFY(bar.recordLine()->geometry().contains(
                    bar.recordLine()->x() + 1, bar.statusText()->geometry().center().y()));
            }
        }
        // START takes the record away with the end screen.
        ui::EventPlayer(p.windows.MainForm).play(event::Start{});
        QVERIFY(!bar.recordLine()->isVisibleTo(&bar));
        QCOMPARE(table(file()).best->secondsLeft, 260);
    }

    // A game played with more time goes into the table of its limit, its
    // time left in real seconds; with no limit there is no time to beat.
    void aGameGoesIntoTheTableOfItsTimeLimitInRealSeconds() {
        Program p;
        p.keepSettings({}, settings());
        ui::StatusPanel& bar = *p.windows.MainForm.statusBar();
        // Set before the first event, so the whole game is played under this limit.
        p.windows.MainForm.setTimeLimit(450);
        win(p, 200, false);
        QCOMPARE(table(file(), QStringLiteral("450")).won, 1);
        // The rules' clock still counts 300 for the whole game, and win() checks 200 on it. In
        // real seconds that is 200 * 450 / 300 = 300.
        QCOMPARE(table(file(), QStringLiteral("450")).best->secondsLeft, 300);
        QCOMPARE(bar.recordLine()->text(), QStringLiteral("Nowy rekord: 300 s w zapasie"));
        QCOMPARE(table(file()).won, 0); // the five minutes' table
        p.windows.MainForm.setTimeLimit(kNoTimeLimit);
        win(p, 280);
        QCOMPARE(table(file(), QStringLiteral("none")).won, 1);
        // Though it is the first win in its table, it is no record.
        QVERIFY(!bar.recordLine()->isVisibleTo(&bar));
    }

    void twoCopiesOfTheGameAddTheirResults() {
        {
            Program first;
            first.keepSettings({}, settings());
            Program second;
            second.keepSettings({}, settings());
            // Both programs were set up before any result existed. To judge a record and to keep
            // the other's games, each has to read the file again when it adds its own.
            win(first, 100, false);
            win(second, 150, false);
            QVERIFY(second.windows.MainForm.statusBar()->recordLine()->isVisibleTo(
                second.windows.MainForm.statusBar()));
            play(first, MRKUZ_FUZZ_SCRIPTS "/bomb-ending.txt");
            win(second, 120);
            win(first, 140);
            // Not a record: the other copy's 150 is the best.
            QVERIFY(!first.windows.MainForm.statusBar()->recordLine()->isVisibleTo(
                first.windows.MainForm.statusBar()));
        }
        const ResultsTable kept = table(file());
        QCOMPARE(kept.won, 4);
        QCOMPARE(kept.bomb, 1);
        QCOMPARE(kept.best->secondsLeft, 150);
        QList<int> wins;
        for (const Win& w : kept.lastWins)
            wins << w.secondsLeft;
        // Newest first, in the order the two copies finished their games and not grouped by copy.
        // The bomb between them is counted but has no place in the list of wins.
        QCOMPARE(wins, (QList<int>{140, 120, 150, 100}));
    }

    void withoutKeptSettingsNoResultsAreKeptOrOffered() {
        Program p;
        win(p, 280, false);
        QVERIFY(!QFile::exists(file()));
        // The menu entry comes with keepSettings, so a Program without it has no such action at
        // all.
        QCOMPARE(p.windows.MainForm.findChild<QAction*>(QStringLiteral("Wyniki1")), nullptr);
        QVERIFY(!p.windows.MainForm.statusBar()->recordLine()->isVisibleTo(
            p.windows.MainForm.statusBar()));
    }

    void wynikiShowsTheResultsAndClearsThemOnlyOnceAsked() {
        Program p;
        p.keepSettings({}, settings());
        ui::TMainForm& form = p.windows.MainForm;
        QAction* results = form.findChild<QAction*>(QStringLiteral("Wyniki1"));
        QVERIFY(results);
        QCOMPARE(results->text(), QStringLiteral("&Wyniki"));
        QCOMPARE(results->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QVERIFY(form.findChild<QMenu*>(QStringLiteral("Gra1"))->actions().contains(results));
        results->trigger();
        ui::TResultsDialog* dialog = p.resultsDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Wyniki"));
        QCOMPARE(dialog->accessibleDescription(), QStringLiteral("Brak wyników"));
        QVERIFY(!dialog->clearButton()->isEnabled());

        win(p, 240, false);
        // Written straight to the file, as another copy of the game would do it. The dialog can
        // show this bomb only if opening it again reads the file.
        QVERIFY(addResult({kTable, Ending::Bomb, 0, onDay(2)}, file()).problem.isEmpty());
        results->trigger();
        // The same dialog object is used after the second trigger, so the pointer taken above
        // still serves.
        const QString readOut = dialog->accessibleDescription();
        // The texts with a win end at the comma because the date follows, and that is the moment
        // the test ran.
        for (const char* text :
             {"Czas gry: 300 s", "Najlepszy czas: 240 s w zapasie, ", "Wygrane: 1", "Bomba: 1",
              "Spóźnienia: 0", "Nieukończone: 0", "Ostatnie wygrane: 240 s w zapasie, "})
            QVERIFY2(readOut.contains(QString::fromUtf8(text)), qPrintable(readOut));
        QStringList labels;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        for (const char* text : {"Najlepszy czas", "Wygrane", "Bomba", "Spóźnienia", "Nieukończone",
                                 "Ostatnie wygrane"})
            QVERIFY2(labels.contains(QString::fromUtf8(text)), qPrintable(labels.join(", ")));
        QVERIFY(dialog->clearButton()->isEnabled());
        QCOMPARE(dialog->clearButton()->text(), QStringLiteral("Wyczyść wyniki"));

        // Asked first: "Anuluj" keeps them.
        const auto answer = [&](const QString& button) {
            dialog->clearButton()->click();
            // click() has already returned, so the question is shown without blocking and its box
            // can be fetched and answered from here.
            QMessageBox* box = dialog->confirmation();
            QVERIFY(box);
            QTRY_VERIFY(box->isVisible());
            QCOMPARE(box->text(), QStringLiteral("Wyczyścić wszystkie wyniki?"));
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button)
                    b->click();
            // The box goes away through the event loop, so this waits for it; the next answer then
            // gets a box of its own. If no button bore the text given, nothing was clicked and the
            // wait runs out as a failure.
            QTRY_VERIFY(!dialog->confirmation());
        };
        answer(QStringLiteral("Anuluj"));
        QCOMPARE(table(file()).won, 1);
        answer(QStringLiteral("Wyczyść"));
        QVERIFY(readResults(file()).results.empty());
        // The action was not triggered again: the open dialog has to refresh itself after
        // clearing.
        QCOMPARE(dialog->accessibleDescription(), QStringLiteral("Brak wyników"));
    }
};

// Makes the application object that the windows and dialogs need, then runs the private slots as
// tests.
QTEST_MAIN(Results_)
#include "ResultsTest.moc"
