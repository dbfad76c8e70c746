// The running program's threads: each of its own carries a name where top
// and a debugger show it, and a first key press with no thread to be had
// for the sound still plays the game. The program is the real one (its
// cues from bin/SOUND on SDL's silent output), on Qt's offscreen platform.

#include "NoNewThreads.h"
#include "ShownProgram.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QtTest>
#include <chrono>
#include <memory>

using namespace mrkuz;

namespace {

// The names the system shows for the process's threads, by thread id.
QMap<QString, QString> threadNames() {
    QMap<QString, QString> names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names.insert(task, QString::fromUtf8(comm.readAll()).trimmed());
    }
    return names;
}

} // namespace

class ProgramThreadsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    ui::TMainForm& form() { return program->windows.MainForm; }
    // The threads there were before any of the program's (the test's own,
    // a sanitizer's).
    QMap<QString, QString> before;

private slots:
    void initTestCase() { before = threadNames(); }
    void init() {
        program = test::shownProgram();
        QVERIFY(program);
    }
    void cleanup() { program.reset(); }

    void everyThreadOfTheProgramsOwnIsShownByItsName() {
        // The sound output comes with the first key; SDL with it.
        QTest::keyClick(&form(), Qt::Key_Right);
        QVERIFY(program->sound.waitForOutput(std::chrono::seconds(10)));
        QVERIFY(program->sound.outputOpen());
        QTRY_VERIFY(program->gamepad.start());
        form().Label1Click(); // a cue sounds
        const QMap<QString, QString> now = threadNames();
        const QString all = QStringList(now.values()).join(u',');
        QVERIFY2(now.values().contains(QStringLiteral("sound-output")), qPrintable(all));
        // A thread nobody named has the program's own name.
        const QString unnamed = now.value(QString::number(QCoreApplication::applicationPid()));
        for (auto [id, name] : now.asKeyValueRange())
            if (!before.contains(id))
                QVERIFY2(name != unnamed, qPrintable(all));
    }

    void aFirstKeyWithNoThreadForTheSoundStillPlays() {
        const int x = form().session().game().state().heroX;
        {
            const test::NoNewThreads noThreads;
            QTest::keyClick(&form(), Qt::Key_Right);
        }
        QCOMPARE(form().session().game().state().heroX, x + 10);
        QVERIFY(!program->sound.outputOpen());
        // The game goes on without sound, and without asking again.
        QTest::keyClick(&form(), Qt::Key_Right);
        QCOMPARE(form().session().game().state().heroX, x + 20);
        QTest::qWait(100);
        QVERIFY(!program->sound.outputOpen());
    }
};

QTEST_MAIN(ProgramThreadsTest)
#include "ProgramThreadsTest.moc"
