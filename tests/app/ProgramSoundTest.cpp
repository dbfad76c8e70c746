// The program's sound menu reaches its player: what SDL's "disk" output
// writes to a file is what a player would hear. The program is the real one
// (its cues from bin/SOUND), on Qt's offscreen platform.

#include "IdleWork.h"
#include "Program.h"

#include <QtTest>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

using namespace mrkuz;

class ProgramSoundTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString output;
    std::unique_ptr<Program> program;

    ui::TMainForm& form() { return program->windows.MainForm; }

    std::vector<std::int16_t> samples() {
        std::ifstream in(output.toStdString(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::int16_t> out(bytes.size() / 2);
        if (!out.empty()) // the output may not have written anything yet
            std::memcpy(out.data(), bytes.data(), out.size() * 2);
        return out;
    }
    // START, whose cue is 21, to its end: the loudest sample it left in the
    // output (-1 if it never ended).
    int loudnessOfStart() {
        const std::size_t from = samples().size();
        form().Label1Click();
        if (!QTest::qWaitFor([this] { return !program->sound.playing(); }, 10000))
            return -1;
        QTest::qWait(200); // the output writes what it has mixed
        const std::vector<std::int16_t> now = samples();
        int peak = 0;
        for (std::size_t i = from; i < now.size(); ++i)
            peak = std::max(peak, std::abs(static_cast<int>(now[i])));
        return peak;
    }

private slots:
    void init() {
        QVERIFY(dir.isValid());
        output = dir.filePath(QStringLiteral("heard.raw"));
        qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
        program = std::make_unique<Program>();
        program->start();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        // The output comes with the player's first key; here it is asked for.
        program->sound.prepareOutput();
        QVERIFY(program->sound.waitForOutput(std::chrono::seconds(10)));
        QCOMPARE(QString::fromStdString(program->sound.driver()), QStringLiteral("disk"));
    }
    void cleanup() { program.reset(); }

    void theSoundMenuSetsWhatThePlayerPlaysAt() {
        const int full = loudnessOfStart();
        QVERIFY(full > 1000);
        form().setMuted(true);
        QCOMPARE(loudnessOfStart(), 0);
        QCOMPARE(form().session().game().state().statusText,
                 std::string("Nie mogę się spóźnić, a nie jestem gotowy do pracy !"));
        form().setMuted(false);
        form().setVolumePercent(50);
        QVERIFY(std::abs(loudnessOfStart() - full / 2) <= full / 20);
        form().setVolumePercent(100);
        QCOMPARE(loudnessOfStart(), full);
    }
};

QTEST_MAIN(ProgramSoundTest)
#include "ProgramSoundTest.moc"
