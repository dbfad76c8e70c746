// The sound menu of the main window: "Dźwięk" (the M key) and "Głośność".
// The choice changes only what is heard: every cue is still asked for and
// opened, and a missing file still brings its error box.

#include "Game.h"
#include "MainForm.h"
#include "ShownGame.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace mrkuz;
using namespace mrkuz::ui;

namespace {

// Separators come out as "-", so a comparison with the expected list also fixes where the groups
// of the menu break, not just the names and order of its items.
QStringList captions(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

class SoundMenuTest : public QObject, test::ShownGame {
    Q_OBJECT

    QMenu* gra() { return form->menuBar()->actions().at(0)->menu(); }
    // The items are found by object name, not by caption, so these helpers do not depend on the
    // wording that the caption test checks.
    QAction* onOff() { return form->findChild<QAction*>(QStringLiteral("Dzwiek1")); }
    QMenu* loudness() { return form->findChild<QMenu*>(QStringLiteral("Glosnosc1")); }
    // A list and not a single text, so that a test can tell no marked step (a volume of 30, say)
    // from one or from several at once.
    QStringList checkedSteps() {
        QStringList out;
        for (QAction* a : loudness()->actions())
            if (a->isChecked())
                out << a->text();
        return out;
    }
    // Each click is a whole stroke, press and release, sent to the window itself as a player's key
    // would be.
    void press(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(form.get(), key);
    }
    // The keyboard way from the start to the computer, whose hint is cue 1.
    void walkToTheComputer() {
        // The counts hold only from the hero's starting place, so call this on a fresh game,
        // before any other move: 12 steps right, up, 18 right, up, 13 right. A different step
        // width or start would end the walk somewhere else and the hint would not sound.
        press(Qt::Key_Right, 12);
        press(Qt::Key_Up);
        press(Qt::Key_Right, 18);
        press(Qt::Key_Up);
        press(Qt::Key_Right, 13);
    }

private slots:
    // QtTest runs this before each test and before each row of a data-driven one, so a volume or a
    // mute set in one never reaches the next.
    void init() { QVERIFY(showMainForm()); }
    void cleanup() { form.reset(); }

    void theSoundItemsFollowStartAndTheSoundIsOnAtFullVolume() {
        QCOMPARE(captions(gra()),
                 QStringList({"&Start", "&Pauza", "&Dźwięk", "&Głośność", "Dźwięki &orientacyjne",
                              "Sygnał &celu", "Cz&as", "-", "&Zakończ"}));
        QCOMPARE(captions(loudness()), QStringList({"25 %", "50 %", "75 %", "100 %"}));
        for (QAction* step : loudness()->actions()) {
            QVERIFY(step->isCheckable());
            QVERIFY(step->actionGroup() != nullptr &&
                    step->actionGroup()->isExclusive()); // radio items
        }
        QVERIFY(onOff()->isCheckable());
        QVERIFY(onOff()->isChecked());
        QCOMPARE(onOff()->shortcut(), QKeySequence(Qt::Key_M));
        QCOMPARE(checkedSteps(), QStringList({"100 %"}));
        QVERIFY(!form->muted());
        QCOMPARE(form->volumePercent(), 100);
    }

    // The signal must come once for each stroke: a count of 2 after the first would mean that the
    // item and the window both answered the key. The hero's place is compared with his starting x,
    // 74, to show that M is not taken for a move as well.
    void theMKeyTurnsTheSoundOffAndOnWithoutMovingTheHero() {
        QSignalSpy changed(form.get(), &TMainForm::soundChanged);
        press(Qt::Key_M);
        QVERIFY(form->muted());
        QVERIFY(!onOff()->isChecked());
        QCOMPARE(changed.size(), 1);
        press(Qt::Key_M);
        QVERIFY(!form->muted());
        QVERIFY(onOff()->isChecked());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(session->game().state().heroX, 74);
        QCOMPARE(form->volumePercent(), 100); // muting keeps the volume
    }

    void choosingTheItemTogglesTheSoundAsTheKeyDoes() {
        onOff()->trigger();
        QVERIFY(form->muted());
        onOff()->trigger();
        QVERIFY(!form->muted());
    }

    void eachVolumeStepSetsItsPercentAndMarksOnlyItself_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("percent");
        // The index doubles as the item's position in the volume menu, so the menu must list its
        // steps in the order of kSteps.
        for (int i = 0; i < 4; ++i)
            QTest::addRow("%d %%", SoundControl::kSteps[i]) << i << SoundControl::kSteps[i];
    }
    void eachVolumeStepSetsItsPercentAndMarksOnlyItself() {
        QFETCH(int, step);
        QFETCH(int, percent);
        // A new window stands at 100, where choosing "100 %" would change nothing and send no
        // signal. That row therefore starts from 25 and the others from 100. The spy is made
        // afterwards, so this change is not counted.
        form->setVolumePercent(percent == 100 ? 25 : 100); // start from another step
        QSignalSpy changed(form.get(), &TMainForm::soundChanged);
        loudness()->actions().at(step)->trigger();
        QCOMPARE(form->volumePercent(), percent);
        QCOMPARE(checkedSteps(), QStringList({QStringLiteral("%1 %").arg(percent)}));
        QCOMPARE(changed.size(), 1);
        // The exclusive group keeps a marked step marked when it is chosen again, and as the
        // volume stays the same the count stays at 1.
        loudness()->actions().at(step)->trigger(); // the marked step again
        QCOMPARE(checkedSteps(), QStringList({QStringLiteral("%1 %").arg(percent)}));
        QCOMPARE(changed.size(), 1);
    }

    // Four real changes make the final count of 4: muted, 100 to 30, 30 to 100 (140 is clamped)
    // and 100 to 0 (-5 is clamped). The repeated mute adds none.
    void settingTheStateFromCodeShowsInTheMenuAndClampsTheVolume() {
        QSignalSpy changed(form.get(), &TMainForm::soundChanged);
        form->setMuted(true);
        QVERIFY(!onOff()->isChecked());
        form->setMuted(true); // no change, no signal
        QCOMPARE(changed.size(), 1);
        form->setVolumePercent(30);
        QCOMPARE(form->volumePercent(), 30);
        QCOMPARE(checkedSteps(), QStringList()); // between the steps
        form->setVolumePercent(140);
        QCOMPARE(form->volumePercent(), 100);
        QCOMPARE(checkedSteps(), QStringList({"100 %"}));
        form->setVolumePercent(-5);
        QCOMPARE(form->volumePercent(), 0);
        QCOMPARE(changed.size(), 4);
    }

    // Muting must not skip the cue, because the game's flow hangs on it. The plays are compared
    // with the cues asked for, so a cue dropped on the way to the player would show as a lower
    // number.
    void withTheSoundOffEveryCueIsStillOpenedAndPlayed() {
        press(Qt::Key_M);
        QVERIFY(form->muted());
        walkToTheComputer();
        QCOMPARE(session->game().state().QuestStage, 0);
        QVERIFY(sound.cues.size() >= 1);
        QCOMPARE(sound.cues.back(), Cue::Hint);
        QCOMPARE(sound.plays, static_cast<int>(sound.cues.size()));
        QCOMPARE(session->game().state().statusText, std::string("Nareście jakaś wskazówka !"));
        QVERIFY(errors.messages.isEmpty());
    }

    void withTheSoundOffAMissingCueStillBringsItsErrorBox() {
        // The player is told to fail for these two cues, which lie in 1.wav and 21.wav. The first
        // is met on the walk with the sound muted, the second through Start after the volume is
        // changed too.
        sound.failing = {Cue::Hint, Cue::Restart};
        press(Qt::Key_M);
        walkToTheComputer();
        QCOMPARE(errors.messages.first(), QStringLiteral("cannot open SOUND/1.wav"));
        QVERIFY(!session->game().state().isShown(Obj::ImageDisk)); // the hint stopped at its cue
        // Emptied so that the last comparison sees the message of the restart alone.
        errors.messages.clear();
        form->setVolumePercent(25);
        form->findChild<QAction*>(QStringLiteral("Start1"))->trigger();
        QCOMPARE(errors.messages, QStringList({"cannot open SOUND/21.wav"}));
    }
};

// The windows need an application object, which this macro makes before it runs the tests. The moc
// file is included below because the class with Q_OBJECT is declared in this source and not in a
// header.
QTEST_MAIN(SoundMenuTest)
#include "SoundMenuTest.moc"
