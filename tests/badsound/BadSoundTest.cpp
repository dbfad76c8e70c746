// Bad sound files met through the game and its window: the real sound player
// (on SDL's silent output), the real main window (offscreen), a SOUND folder
// of its own for each case. A cue whose file is bad gives exactly one error
// box with the sound library's own text; the game goes on in the state the
// rules leave after that cue, and once the file is put right the same action
// plays without a box.
#include "ErrorBox.h"
#include "GameWindows.h"
#include "RecordingReporter.h"
#include "SdlCuePlayer.h"
#include "StatusPanel.h"
#include "WaveBytes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mrkuz;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDarkDoorText = "Tu jest ciemno, nie mogę wejść !";

// A SOUND folder with a short, good file for every cue.
class SoundFolder {
public:
    SoundFolder() {
        root_ = fs::path(dir_.path().toStdString());
        fs::create_directory(sound());
        for (int cue = 0; cue < kCueCount; ++cue)
            putGood(cue);
    }
    fs::path sound() const { return root_ / "SOUND"; }
    fs::path cue(int n) const { return sound() / (std::to_string(n) + ".wav"); }
    std::string soundDir() const { return sound().string() + "/"; }
    void putGood(int n) const {
        std::error_code ignored;
        fs::remove_all(cue(n), ignored);
        test::writeFile(cue(n), test::toneWave({.seconds = 0.2}));
    }
    bool valid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
    fs::path root_;
};

// What each kind of bad installation does to the cue's file.
struct Breakage {
    const char* name;
    void (*apply)(const SoundFolder&, int cue);
    bool playable; // the file is odd but really plays
};

const Breakage kBreakages[] = {
    {"no SOUND folder", [](const SoundFolder& f, int) { fs::remove_all(f.sound()); }, false},
    {"no file", [](const SoundFolder& f, int cue) { fs::remove(f.cue(cue)); }, false},
    {"empty file", [](const SoundFolder& f, int cue) { test::writeFile(f.cue(cue), ""); }, false},
    {"random bytes",
     [](const SoundFolder& f, int cue) {
         test::writeFile(f.cue(cue), test::pseudoRandomBytes(4096));
     },
     false},
    {"header cut short",
     [](const SoundFolder& f, int cue) {
         test::writeFile(f.cue(cue), test::toneWave().substr(0, 20));
     },
     false},
    {"header claiming a huge sound",
     [](const SoundFolder& f, int cue) {
         test::writeFile(f.cue(cue),
                         test::withDataSize(test::toneWave().substr(0, 44), 0xffffffc0u));
     },
     false},
    {"folder named like the file",
     [](const SoundFolder& f, int cue) {
         fs::remove(f.cue(cue));
         fs::create_directory(f.cue(cue));
     },
     false},
    {"extra chunk before the sound",
     [](const SoundFolder& f, int cue) {
         test::writeFile(f.cue(cue), test::withListChunk(test::toneWave({.seconds = 0.2})));
     },
     true},
};

// The two actions the cases go through: START (cue 21, the first step that
// can fail comes after the whole restart) and taking the lamp (cue 5, the
// first step of the lamp's rule).
enum class Action { Start, Lamp };

// The program with a SOUND folder of its own.
struct Program {
    // The output is up before the first case and stays up, so that whether a
    // good cue sounds never depends on how long the output takes to open.
    static SdlCuePlayer::Setup steadyOutput() {
        SdlCuePlayer::Setup settings;
        settings.idleClose = std::chrono::hours(24);
        return settings;
    }
    Program() {
        sound.prepareOutput();
        QVERIFY(sound.waitForOutput(std::chrono::seconds(20)));
    }

    SoundFolder folder;
    SdlCuePlayer sound{steadyOutput()};
    test::RecordingReporter errors;
    ui::GameWindows windows{sound, errors, folder.soundDir()};
    ui::TMainForm& form = windows.MainForm;

    GameState& state() { return form.session().game().state(); }

    // Shows what the state now holds, through a key the rules ignore.
    void refresh() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &press);
    }

    // A game in progress, away from every door, with a text of its own.
    void arrange(Action action) {
        GameState& s = state();
        s.QuestStage = 3;
        s.timeLeft = 120;
        s.statusText = kDarkDoorText;
        s.shown[index(Obj::ImageLamp)] = true;
        s.heroX = 180;
        s.heroTop = row::kFirstFloor;
        s.useEnabled = action == Action::Lamp;
        refresh();
    }

    void act(Action action) {
        if (action == Action::Start)
            form.Label1Click();
        else
            form.UseClick();
    }

    QString shownText() const { return form.statusBar()->statusText()->text(); }
};

int cueOf(Action action) {
    return action == Action::Start ? 21 : 5;
}

} // namespace

class BadSoundFiles : public QObject {
    Q_OBJECT
public:
    int unreadableCaseStatus = -1;

private slots:
    void aBadCueFileGivesOneBoxWithThePlayersTextAndTheGameGoesOn_data();
    void aBadCueFileGivesOneBoxWithThePlayersTextAndTheGameGoesOn();
    void aCueFileDeletedWhileTheGamePlaysGivesOneBoxAndComesBack();
    void aCueFileThatCannotBeReadGivesOneBoxAndComesBack();
    void theRealErrorBoxAppearsOnceWhileTheClockTicksAndClosesOnOk();
};

void BadSoundFiles::aBadCueFileGivesOneBoxWithThePlayersTextAndTheGameGoesOn_data() {
    QTest::addColumn<int>("breakage");
    QTest::addColumn<int>("action");
    for (int i = 0; i < static_cast<int>(std::size(kBreakages)); ++i) {
        QTest::addRow("START, %s", kBreakages[i].name) << i << static_cast<int>(Action::Start);
        QTest::addRow("the lamp, %s", kBreakages[i].name) << i << static_cast<int>(Action::Lamp);
    }
}

void BadSoundFiles::aBadCueFileGivesOneBoxWithThePlayersTextAndTheGameGoesOn() {
    QFETCH(int, breakage);
    QFETCH(int, action);
    const Breakage& bad = kBreakages[breakage];
    const auto what = static_cast<Action>(action);
    const int cue = cueOf(what);

    Program p;
    QVERIFY(p.folder.valid());
    bad.apply(p.folder, cue);
    // The player's own word on the file, asked before the game asks.
    QString playerSays;
    try {
        p.sound.openFile(p.folder.cue(cue).string());
    } catch (const CueError& e) {
        playerSays = QString::fromUtf8(e.what());
    }
    QCOMPARE(playerSays.isEmpty(), bad.playable);

    p.arrange(what);
    // Whatever else happens while the box is open cannot open a second one.
    p.errors.whileOpen = [&] {
        p.act(what);
        p.form.session().apply(event::ClockTick{});
    };
    p.act(what);
    p.errors.whileOpen = nullptr;

    const GameState& s = p.state();
    if (bad.playable) {
        QVERIFY2(p.errors.messages.isEmpty(), qPrintable(p.errors.messages.join(u'\n')));
        QVERIFY(p.sound.playing());
    } else {
        QCOMPARE(p.errors.messages.size(), 1);
        QCOMPARE(p.errors.mostOpenAtOnce, 1);
        QCOMPARE(p.errors.messages.front(), playerSays);
        QVERIFY(!playerSays.isEmpty());
        if (breakage < 2) // a missing folder or file: the text names the file
            QVERIFY2(playerSays.contains(QString::fromStdString(p.folder.cue(cue).string())),
                     qPrintable(playerSays));
        // The state the rules leave when this cue fails.
        if (what == Action::Start) {
            QCOMPARE(s.QuestStage, 0);
            // The second that passed while the box was open is taken off
            // once it closes.
            QCOMPARE(s.timeLeft, 299);
            QCOMPARE(s.heroX, walk::kRestartX);
            QCOMPARE(s.startColour, StartColour::Black);
            QVERIFY(!s.isShown(Obj::ImageLamp));
            QCOMPARE(s.statusText, std::string(kDarkDoorText));
            QCOMPARE(p.shownText(), QString::fromUtf8(kDarkDoorText));
            QCOMPARE(p.form.statusBar()->timeBar()->value(), 299);
        } else {
            QCOMPARE(s.QuestStage, 3);
            QVERIFY(s.isShown(Obj::ImageLamp));
            QVERIFY(!s.isShown(Obj::ImageTemp3));
            QVERIFY(s.useEnabled);
            QVERIFY(p.form.useAction()->isEnabled());
            QCOMPARE(p.shownText(), QString::fromUtf8(kDarkDoorText));
        }
        // Put right, the same action plays and no box comes.
        fs::create_directories(p.folder.sound());
        p.folder.putGood(cue);
        p.act(what);
        QCOMPARE(p.errors.messages.size(), 1);
        QVERIFY(p.sound.playing());
    }
    if (what == Action::Start) {
        QCOMPARE(s.QuestStage, 0);
        QCOMPARE(s.statusText, std::string(rules::kOpeningText));
    } else {
        QCOMPARE(s.QuestStage, 4);
        QVERIFY(s.isShown(Obj::ImageTemp3));
        QVERIFY(!s.BathroomDark);
    }
    QCOMPARE(p.shownText(), QString::fromStdString(s.statusText));
}

void BadSoundFiles::aCueFileDeletedWhileTheGamePlaysGivesOneBoxAndComesBack() {
    Program p;
    p.form.Label1Click();
    QVERIFY(p.errors.messages.isEmpty());
    QVERIFY(p.sound.playing());

    fs::remove(p.folder.cue(21));
    p.arrange(Action::Start);
    p.form.Label1Click();
    QCOMPARE(p.errors.messages.size(), 1);
    QVERIFY2(p.errors.messages.front().contains(QStringLiteral("21.wav")),
             qPrintable(p.errors.messages.front()));
    QCOMPARE(p.state().QuestStage, 0);
    QCOMPARE(p.state().timeLeft, 300);
    QCOMPARE(p.shownText(), QString::fromUtf8(kDarkDoorText));

    p.folder.putGood(21);
    p.form.Label1Click();
    QCOMPARE(p.errors.messages.size(), 1);
    QCOMPARE(p.shownText(), QString::fromUtf8(rules::kOpeningText.data(),
                                              static_cast<qsizetype>(rules::kOpeningText.size())));
}

// The case itself runs in a child process that is not root (see main), as
// root reads any file whatever its mode; here only its outcome is read.
void BadSoundFiles::aCueFileThatCannotBeReadGivesOneBoxAndComesBack() {
    QCOMPARE(unreadableCaseStatus, 0);
}

void BadSoundFiles::theRealErrorBoxAppearsOnceWhileTheClockTicksAndClosesOnOk() {
    SoundFolder folder;
    fs::remove_all(folder.sound());
    SdlCuePlayer sound;
    ui::MessageBoxReporter box;
    ui::GameWindows windows(sound, box, folder.soundDir());
    ui::TMainForm& form = windows.MainForm;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QString playerSays;
    try {
        sound.openFile(folder.cue(21).string());
    } catch (const CueError& e) {
        playerSays = QString::fromUtf8(e.what());
    }
    QVERIFY(!playerSays.isEmpty());

    // Watches the screen while the box is up: counts the boxes, lets the
    // clock tick twice on its own, clicks START again, then presses OK. It
    // gives up (closing what it finds) after ten seconds, so a box that does
    // not come or does not close shows as a failure, not a hang.
    QSet<QMessageBox*> seen;
    int mostAtOnce = 0;
    QString shownText, caption;
    QElapsedTimer sinceFirst, overall;
    overall.start();
    bool clickedAgain = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QList<QMessageBox*> boxes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                boxes << b;
        mostAtOnce = std::max(mostAtOnce, static_cast<int>(boxes.size()));
        for (QMessageBox* b : boxes)
            seen.insert(b);
        if (boxes.isEmpty()) {
            if (overall.elapsed() > 10000)
                watch.stop();
            return;
        }
        if (!sinceFirst.isValid()) {
            sinceFirst.start();
            shownText = boxes.front()->text();
            caption = boxes.front()->windowTitle();
        }
        if (!clickedAgain) {
            clickedAgain = true;
            form.Label1Click();
            form.session().apply(event::ClockTick{});
        }
        if (sinceFirst.elapsed() > 2200 || overall.elapsed() > 10000) {
            for (QMessageBox* b : boxes)
                b->button(QMessageBox::Ok)->click();
        }
    });
    int ticks = 0;
    QObject::connect(&form.session().clock(), &QTimer::timeout, [&] { ++ticks; });
    watch.start();
    form.session().game().state().timeLeft = 200;
    form.Label1Click(); // returns once OK has been pressed
    watch.stop();

    QCOMPARE(seen.size(), 1);
    QCOMPARE(mostAtOnce, 1);
    QCOMPARE(shownText, ui::errorBoxText(playerSays));
    QCOMPARE(caption, QStringLiteral("MrKuz"));
    // The clock kept time while the box was open: each tick that fell then
    // (and the one sent by hand) came off START's 300 seconds once it closed.
    QVERIFY(ticks >= 2);
    QCOMPARE(form.session().game().state().timeLeft, 300 - ticks - 1);
    QCOMPARE(form.session().game().state().QuestStage, 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// The unreadable file, played by a program that is not root.
class UnreadableCueFile : public QObject {
    Q_OBJECT
private slots:
    void aCueFileWithoutReadPermissionGivesOneBoxAndPlaysOnceReadable() {
        Program p;
        fs::permissions(p.folder.cue(21), fs::perms::none);
        QVERIFY2(::access(p.folder.cue(21).c_str(), R_OK) != 0, "the locked file is readable");
        p.arrange(Action::Start);
        p.form.Label1Click();
        QCOMPARE(p.errors.messages.size(), 1);
        QVERIFY(!p.errors.messages.front().isEmpty());
        QCOMPARE(p.state().QuestStage, 0);
        QCOMPARE(p.shownText(), QString::fromUtf8(kDarkDoorText));

        fs::permissions(p.folder.cue(21), fs::perms::owner_read | fs::perms::owner_write);
        p.form.Label1Click();
        QCOMPARE(p.errors.messages.size(), 1);
        QVERIFY(p.sound.playing());
    }
};

namespace {

// Runs the unreadable-file case in a child process that gives up root
// (to "nobody") when it has it; its exit status is the case's result.
int runUnreadableCase(int argc, char** argv) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
                std::fprintf(stderr, "cannot give up root: %s\n", std::strerror(errno));
                ::_exit(3);
            }
            ::setenv("HOME", "/tmp", 1);
        }
        int status = 0;
        {
            QApplication app(argc, argv);
            UnreadableCueFile test;
            status = QTest::qExec(&test, argc, argv);
        }
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char** argv) {
    const int unreadable = runUnreadableCase(argc, argv);
    QApplication app(argc, argv);
    BadSoundFiles test;
    test.unreadableCaseStatus = unreadable;
    return QTest::qExec(&test, argc, argv);
}

#include "BadSoundTest.moc"
