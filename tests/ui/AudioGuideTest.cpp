/*
 * Walks the hero about a shown main form with the audio guide's player replaced by a recorder,
 * then checks which guide sounds came, in what order and with what pan. The goal beacon is checked
 * in two ways: its pan, rate and interval are computed straight from a state, and its timed calls
 * are awaited in the running form. The record is shared by all the tests and grows until it is
 * cleared, so a test has to empty it before the action it wants to judge; placeHero does so
 * itself.
 */
#include "AudioGuide.h"

#include "MainForm.h"
#include "RecordingGuidePlayer.h"
#include "ShownGame.h"

#include <QAction>
#include <QtTest>
#include <memory>

using namespace mrkuz;
using namespace mrkuz::ui;

Q_DECLARE_METATYPE(GuideSound)

class AudioGuideTest : public QObject, test::ShownGame {
    Q_OBJECT

    test::RecordingGuidePlayer guide;

    // Writes the place straight into the state, then applies a walking tick so that the session
    // passes the jump on. Sounds caused by the jump are dropped at the end, leaving only those of
    // the next key press.
    void placeHero(int x, int top) {
        state().heroX = x;
        state().heroTop = top;
        session->apply(event::WalkTick{});
        guide.played.clear();
    }
    // Plays a short walk: onto the stairs' foot, up, along to the lift,
    // against the hall's wall, and onto the diskette.
    void walkAbout() {
        placeHero(175, 398);
        press(Qt::Key_Right);
        press(Qt::Key_Up);
        placeHero(525, 286);
        press(Qt::Key_Right);
        placeHero(30, 398);
        press(Qt::Key_Left);
        state().shown[index(Obj::ImageDisk)] = true;
        placeHero(652, 398);
        press(Qt::Key_Right);
    }

private slots:
    void init() {
        // QtTest runs all the tests on one object, so the sounds of the previous test would still
        // be here.
        guide = {};
        QVERIFY(showMainForm());
        form->setGuidePlayer(guide);
    }
    void cleanup() { form.reset(); }

    void isOffByDefaultAndThenPlaysNothingAndTheCuesAreAsBefore() {
        QVERIFY(!form->audioGuide());
        QVERIFY(!form->beacon());
        // The beacon's menu item can't be chosen while the guide itself is off.
        QVERIFY(!form->findChild<QAction*>(QStringLiteral("SygnalCelu"))->isEnabled());
        walkAbout();
        QVERIFY(guide.played.empty());
        QVERIFY(sound.cues.empty());
    }

    void stairsLiftAWallAndAHotspotEachHaveTheirSoundAndStepsArePlaced() {
        form->findChild<QAction*>(QStringLiteral("DzwiekiOrientacyjne"))->trigger();
        QVERIFY(form->audioGuide());
        placeHero(175, 398);
        press(Qt::Key_Right);
        QCOMPARE(guide.sounds(), (std::vector{GuideSound::Step, GuideSound::Stairs}));
        // Kept aside because the next placeHero empties the record.
        const double atTheStairs = guide.played[0].pan;
        placeHero(525, 286);
        press(Qt::Key_Right);
        QCOMPARE(guide.sounds(), (std::vector{GuideSound::Step, GuideSound::Lift}));
        QVERIFY(guide.played[0].pan > atTheStairs);
        placeHero(30, 398);
        press(Qt::Key_Left);
        // The hero can't move on, so no Step comes with the Bump, and the pan is at its left end,
        // -1.
        QCOMPARE(guide.sounds(), std::vector{GuideSound::Bump});
        QCOMPARE(guide.played[0].pan, -1.0);
        state().shown[index(Obj::ImageDisk)] = true;
        placeHero(652, 398);
        press(Qt::Key_Right);
        // The hotspot sounds before the step, unlike the stairs and the lift, so played[0] below
        // is the Spot.
        QCOMPARE(guide.sounds(), (std::vector{GuideSound::Spot, GuideSound::Step}));
        QVERIFY(guide.played[0].pan > 0.9);
        QVERIFY2(sound.cues.empty(), "the guide asks for no cue");
    }

    void theBeaconCallsFromTheGoalsSideHigherForAGoalUpstairsAndFasterWhenNear() {
        // From the start the computer lies upstairs, the way to the right.
        const auto far = AudioGuide::beaconCall(state());
        QVERIFY(far);
        QVERIFY(far->pan > 0);
        QVERIFY(far->rate > 1.0);
        // Level with the computer the rate is exactly 1; below it, at the start, it was higher.
        placeHero(640, 176);
        const auto near = AudioGuide::beaconCall(state());
        QVERIFY(near);
        QCOMPARE(near->rate, 1.0);
        QVERIFY(near->nextInMs < far->nextInMs);
        state().QuestStage = 2; // the letter, on the top floor to the left
        placeHero(550, 286);
        const auto letter = AudioGuide::beaconCall(state());
        QVERIFY(letter);
        QVERIFY(letter->rate > 1.0);
        // Tops grow downwards and the hall is at 398, so from 286 this goal lies below and the
        // rate falls under 1.
        state().QuestStage = 9; // the front door, down on the ground floor
        placeHero(352, 286);
        QVERIFY(AudioGuide::beaconCall(state())->rate < 1.0);
    }

    void theBeaconSoundsOnlyWhileAskedForAndWaitsInAPause() {
        form->setAudioGuide(true);
        QTest::qWait(200);
        QVERIFY(guide.played.empty());
        form->setBeacon(true);
        QTRY_VERIFY(!guide.played.empty());
        QCOMPARE(guide.played[0].sound, GuideSound::Beacon);
        press(Qt::Key_P);
        // Cleared only once the pause has begun, so that calls from before it don't count.
        guide.played.clear();
        // The wait has to outlast the gap between two calls, or the silence would prove nothing.
        QTest::qWait(2000);
        QVERIFY(guide.played.empty());
        press(Qt::Key_P);
        QTRY_VERIFY(!guide.played.empty());
        // The beacon is still switched on here; turning off the guide alone must silence it.
        form->setAudioGuide(false);
        guide.played.clear();
        QTest::qWait(2000);
        QVERIFY(guide.played.empty());
    }
};

QTEST_MAIN(AudioGuideTest)
#include "AudioGuideTest.moc"
