/*
 * Plays a new game in its real main window and checks what a screen reader would be told, in
 * Polish, after keys, clock ticks and menu actions. Most tests write the game state directly, let
 * one event bring the window up to date, press a key on the focused widget and compare the list
 * `spoken`, which the announcer's signal fills. The later tests ask Qt's accessibility interfaces
 * for the roles, names and actions of START, the status bar, its markers and the scene. Recorded
 * sound cues show whether START was really pressed. The expected texts must match letter for
 * letter, so a changed wording has to be changed here too.
 */
#include "Announcer.h"
#include "MainForm.h"
#include "SceneView.h"
#include "ShownGame.h"
#include "ShownRemarks.h"
#include "SpokenStatus.h"
#include "StatusPanel.h"
#include "ThingMarker.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace mrkuz;
using namespace mrkuz::ui;

namespace {

// The Polish texts stand in the source as UTF-8 bytes and are decoded here, so the file itself
// must stay saved as UTF-8.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// QObject has to be the first base for moc, so the shared fixture comes second. QtTest runs the
// private slots in the order they are declared; a slot ending in _data only fills the table for
// the slot of the same name, and init() and cleanup() run around each row.
class AccessibilityTest : public QObject, test::ShownGame {
    Q_OBJECT

    QStringList spoken;

    // A key pressed on whatever has the focus, not on the window itself.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Puts the hero somewhere and lets the window catch up (by a walking
    // tick, which only changes his picture) without a word being said.
    void placeHero(int x, int top) {
        // Writing the place straight into the state skips the rules a step would run, so tests
        // that need Space to work here set useEnabled themselves afterwards. Clearing comes last
        // and drops whatever was said before as well, so call this before the key under test, not
        // after it.
        state().heroX = x;
        state().heroTop = top;
        session->apply(event::WalkTick{});
        spoken.clear();
    }
    // QAccessible keeps the interface in its own cache and drops it with the object: callers must
    // not delete it, nor use it once the window is gone.
    QAccessibleInterface* iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

private slots:
    // Each row gets its own session and window, so state written by one test can't reach the next.
    // The announcer is new with each window too, which is why it is connected again here; words
    // said while the window was coming up are not in the list.
    void init() {
        QVERIFY(showMainForm());
        spoken.clear();
        // What screen readers are told, in order. (Whether Orca speaks it is
        // the Orca test's business.)
        connect(form->spoken().announcer(), &Announcer::said, this,
                [this](const QString& text) { spoken << text; });
    }
    // Runs after a failed test too. Only the window goes; the session it was built on stays until
    // the next init() replaces it, so the window never outlives its session.
    void cleanup() { form.reset(); }

    // The window came up with no screen reader about (as offscreen); one
    // comes later, while the window is still the active one.
    void aScreenReaderThatComesAfterTheWindowStillHearsTheOpeningRemarkOnce() {
        // The text is taken before any waiting, as the remark the late reader should get. The 700
        // ms waits are there to prove silence: they leave time for a word that should not come.
        const QString opening = shownRemark(state().statusText);
        QTest::qWait(700);
        QVERIFY(spoken.isEmpty());
        // setActive() stands in for a reader that connects or leaves; no real one is needed.
        QAccessible::setActive(true);
        QTRY_COMPARE(spoken, QStringList({opening}));
        // A reader that goes and comes back does not hear it again.
        QAccessible::setActive(false);
        QAccessible::setActive(true);
        QTest::qWait(700);
        // Accessibility is switched off before the comparison, because the setting belongs to the
        // whole process and a failing QCOMPARE leaves the function at once.
        QAccessible::setActive(false);
        QCOMPARE(spoken, QStringList({opening}));
    }

    void aRemarkOfTheGameTakesTheOpeningRemarksPlaceForALateReader() {
        placeHero(652, 176);
        press(Qt::Key_Right); // the hint at the computer: the game's first remark
        // Makes sure the game has really made a remark; without it the silence checked below would
        // prove nothing.
        QVERIFY(state().remarks > 0);
        spoken.clear();
        QAccessible::setActive(true);
        QTest::qWait(700);
        QAccessible::setActive(false);
        QVERIFY(spoken.isEmpty());
    }

    // The press() helper of this class relies on this: until Tab is pressed, the focused widget
    // that gets its keys is the window.
    void theWindowKeepsTheKeysUntilThePlayerTabsToStart() {
        QCOMPARE(QApplication::focusWidget(), form.get());
    }

    void aRemarkMadeAgainByAStepIsSpokenOnceUntilAStepMakesNone() {
        placeHero(652, 176);
        press(Qt::Key_Right); // the hint, and where the diskette has appeared
        press(Qt::Key_Right); // against the wall: the hint again, on screen only
        press(Qt::Key_Right);
        const QString hint = utf8("Nareście jakaś wskazówka !");
        QCOMPARE(form->statusBar()->statusText()->text(), hint);
        // The counter goes up for a repeated remark too, so three presses give 3 although the text
        // on screen never changed.
        QCOMPARE(state().remarks, 3u);
        // Three presses, two utterances: the first gives the hint and the diskette's place, the
        // second only the wall, and the third nothing, since both the hint and the wall have been
        // said already.
        QCOMPARE(spoken,
                 QStringList({hint + utf8(" dyskietka: parter, korytarz"), utf8("ściana")}));
        spoken.clear();
        // A step that makes no remark ends the repetition, so the same hint is news again. The
        // diskette's place is left out this time, because the diskette was already in view.
        press(Qt::Key_Left); // off the computer: no remark
        press(Qt::Key_Right);
        QCOMPARE(spoken, QStringList({hint}));
    }

    // Each row puts the hero one step short of something and gives the key that reaches it. A
    // thing that can be used at that stage is followed by the key to use it, "Spacja"; stairs, the
    // lift and a wall are only named.
    void aStepNamesWhatItHasReached_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("x");
        // The hero's top tells the storey: 398 is the ground floor, 286 the first floor, 176 the
        // second and 74 the attic.
        QTest::addColumn<int>("top");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("said");
        QTest::newRow("the diskette")
            << 0 << 652 << 398 << Qt::Key_Right << utf8("dyskietka, Spacja");
        QTest::newRow("the computer with the diskette")
            << 1 << 652 << 176 << Qt::Key_Right << utf8("komputer, Spacja");
        QTest::newRow("the letter") << 2 << 235 << 74 << Qt::Key_Left << utf8("list, Spacja");
        // The step also makes a remark of the game, and the remark comes before the name of the
        // thing in the same utterance.
        QTest::newRow("the bomb, named but not offered")
            << 5 << 75 << 398 << Qt::Key_Left << utf8("Skąt to się wzięło ? bomba");
        QTest::newRow("the stairs' foot")
            << 0 << 175 << 398 << Qt::Key_Right << utf8("schody w górę");
        QTest::newRow("the stairs' head")
            << 0 << 375 << 286 << Qt::Key_Left << utf8("schody w dół");
        QTest::newRow("the lift") << 0 << 525 << 286 << Qt::Key_Right << utf8("winda");
        QTest::newRow("the ground stop is a wall")
            << 0 << 350 << 398 << Qt::Key_Right << utf8("ściana");
    }
    void aStepNamesWhatItHasReached() {
        QFETCH(int, stage);
        QFETCH(int, x);
        QFETCH(int, top);
        QFETCH(Qt::Key, key);
        QFETCH(QString, said);
        // The stage is written without playing up to it, so the things that go with it have to be
        // set by hand: the diskette is in view only at stage 0 and the bomb only at stage 5.
        state().QuestStage = stage;
        state().shown[index(Obj::ImageDisk)] = stage == 0;
        state().shown[index(Obj::ImageBomb1)] = stage == 5;
        placeHero(x, top);
        press(key);
        QCOMPARE(spoken, QStringList({said}));
        spoken.clear();
        // The wall row, known by its x of 350, pushes Right once more: the hero is still at the
        // same wall, so it must not be named again.
        press(key == Qt::Key_Right && x == 350 ? Qt::Key_Right : Qt::Key_Down);
        if (x == 350)
            QCOMPARE(spoken, QStringList()); // a wall is said once
    }

    // A stage of -1 is never written to the state; it marks the row in which the hint itself has
    // to bring the diskette into view.
    void theGoalKeySaysWhatToDoNextAndTheWayThere_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("said");
        // The answer gives the goal, its place, the storeys between and the way to the stairs or
        // lift. With steps of ten, 11 steps from 74 end at 184, by the foot of the stairs.
        QTest::newRow("the computer from the start")
            << 0 << 74 << 398
            << utf8("komputer, drugie piętro, salon: dwa piętra wyżej, schody 11 kroków w prawo");
        QTest::newRow("the diskette after the hint")
            << -1 << 671 << 176
            << utf8("dyskietka, parter, korytarz: dwa piętra niżej, winda 9 kroków w lewo");
        // The goal is on the hero's own storey, so the answer counts the steps to the thing itself
        // and adds the key to press there: 33 steps of ten from 550 end at 220.
        QTest::newRow("the letter along the top")
            << 2 << 550 << 74 << utf8("list, poddasze, sypialnia: 33 kroki w lewo, potem Spacja");
    }
    void theGoalKeySaysWhatToDoNextAndTheWayThere() {
        QFETCH(int, stage);
        QFETCH(int, x);
        QFETCH(int, top);
        QFETCH(QString, said);
        if (stage < 0) {
            // The step Right has to end at the row's x, from which the answer is counted: from 661
            // to 671.
            placeHero(x - 10, top);
            press(Qt::Key_Right); // the hint shows the diskette
        } else {
            state().QuestStage = stage;
            placeHero(x, top);
        }
        // Drops what the hint said, so that only the answer to C is compared.
        spoken.clear();
        press(Qt::Key_C);
        QCOMPARE(spoken, QStringList({said}));
    }

    void theLastMinuteIsCountedDownAndAnEndingSpeaksOnceUntilStart() {
        // The tick itself takes one off, so `left` is one more than the time it arrives at:
        // tickFrom(61) lands on 60 and is announced, while tickFrom(59) lands on 58 and is not.
        const auto tickFrom = [&](int left) {
            state().timeLeft = left;
            session->apply(event::ClockTick{});
        };
        tickFrom(61);
        tickFrom(59);
        tickFrom(31);
        tickFrom(11);
        QCOMPARE(spoken,
                 QStringList({utf8("Zostało 60 s"), utf8("Zostało 30 s"), utf8("Zostało 10 s")}));
        spoken.clear();
        tickFrom(1);
        for (int i = 0; i < 25; ++i)
            session->apply(event::ClockTick{}); // the boss comes back twice, on screen only
        QCOMPARE(spoken, QStringList({utf8("No tak Mr Kuz, Znowu spóżnił się pan do pracy ! "
                                           "Koniec gry, START zaczyna od nowa")}));
        // The game did make its remark again, once for the ending and at least twice after it, so
        // the single utterance above is the voice holding back and not the game being quiet.
        QVERIFY(state().remarks >= 3u);
        spoken.clear();
        // START ends that silence: the opening remark of the new game is spoken again, in one
        // utterance.
        form->Label1Click();
        QCOMPARE(spoken.size(), 1);
        QVERIFY(spoken[0].startsWith(utf8("Nie mogę się spóźnić")));
    }

    // Under a longer time limit the bar's steps last longer: T and the
    // countdown say the real seconds left; with no limit, no countdown.
    void theTimeLeftIsSaidInRealSecondsUnderTheChosenLimit_data() {
        // The bar has 300 steps whatever the limit, so the seconds left are the steps times limit
        // / 300. Under 450 s, 123 steps are 184.5 s, said as 184; under 600 s they are 246 s.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("saidByT");
        QTest::addColumn<QStringList>("countdown");
        QTest::newRow("5 minutes")
            << 300 << utf8("Zostało 123 s")
            << QStringList({utf8("Zostało 60 s"), utf8("Zostało 30 s"), utf8("Zostało 10 s")});
        QTest::newRow("7.5 minutes")
            << 450 << utf8("Zostało 184 s")
            << QStringList({utf8("Zostało 60 s"), utf8("Zostało 30 s"), utf8("Zostało 10 s")});
        QTest::newRow("10 minutes")
            << 600 << utf8("Zostało 246 s")
            << QStringList({utf8("Zostało 60 s"), utf8("Zostało 30 s"), utf8("Zostało 10 s")});
        // A limit of 0 stands for no limit: T says so in words and no countdown is expected.
        QTest::newRow("no limit") << 0 << utf8("Czas bez limitu") << QStringList();
    }
    void theTimeLeftIsSaidInRealSecondsUnderTheChosenLimit() {
        QFETCH(int, limit);
        QFETCH(QString, saidByT);
        QFETCH(QStringList, countdown);
        form->setTimeLimit(limit);
        state().timeLeft = 123;
        spoken.clear();
        press(Qt::Key_T);
        QCOMPARE(spoken, QStringList({saidByT}));
        // Choosing a limit and pressing T may both have spoken; from here only the countdown
        // counts.
        spoken.clear();
        // Step by step down the bar, as the clock would.
        state().timeLeft = 61;
        // These 59 ticks bring the time from 61 down to 2, short of the end, so that no ending
        // joins the list. Even at one second a step, 61 lies above the first mark of 60, so each
        // row passes all three marks.
        for (int left = 61; left > 2; --left)
            session->apply(event::ClockTick{});
        QCOMPARE(spoken, countdown);
    }

    // After the bomb the game is over: the boss who comes at the end of the
    // time bar is no second ending, and T still says the first.
    void afterTheBombTheBossComesUnspoken() {
        state().QuestStage = 5;
        state().shown[index(Obj::ImageBomb1)] = true;
        placeHero(60, 398);
        state().useEnabled = true;
        press(Qt::Key_Space);
        // The first ending must really have happened, or the silence after the boss would prove
        // nothing.
        QVERIFY(state().isShown(Obj::ImageDead));
        spoken.clear();
        state().timeLeft = 1;
        session->apply(event::ClockTick{});
        // The boss is on screen, so the time did run out; only his words are held back.
        QVERIFY(state().isShown(Obj::ImageBoss));
        QCOMPARE(spoken, QStringList());
        press(Qt::Key_T);
        QCOMPARE(spoken, QStringList({utf8("Koniec gry: nie żyjesz. START zaczyna od nowa")}));
    }

    // Out of the bathroom the bomb lies in the hall: where it lies is said
    // with the rest of the step, each time it comes into view.
    void theBombIsSaidWhenItComesIntoView() {
        // With BathroomDark false, a step Left from 540 leads into the bathroom. ImageDom hidden
        // is the sign, here and in later tests, that the hero is inside.
        state().BathroomDark = false;
        for (int round = 0; round < 2; ++round) {
            placeHero(540, 398);
            press(Qt::Key_Left); // into the bathroom
            QVERIFY(!state().isShown(Obj::ImageDom));
            spoken.clear();
            press(Qt::Key_Space); // and out again
            QVERIFY(state().isShown(Obj::ImageBomb1));
            QCOMPARE(spoken.size(), 1);
            // Only a part is looked for, because the same utterance begins with where the hero has
            // come out.
            QVERIFY2(spoken[0].contains(utf8("bomba: parter, przedpokój, przy drzwiach "
                                             "wyjściowych")),
                     qPrintable(spoken[0]));
        }
    }

    // A key of the game that does nothing says why, so that no key goes
    // unanswered.
    void aKeyThatDoesNothingSaysWhy_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("said");
        QTest::newRow("Up in the hall")
            << "hall" << Qt::Key_Up << utf8("Tu nie ma schodów ani windy");
        QTest::newRow("Down in the hall")
            << "hall" << Qt::Key_Down << utf8("Tu nie ma schodów ani windy");
        QTest::newRow("Space with nothing at hand")
            << "hall" << Qt::Key_Space << utf8("Tu nie ma nic do użycia");
        QTest::newRow("Down at the foot of the stairs")
            << "stairs foot" << Qt::Key_Down << utf8("Stąd nie ma drogi w dół");
        QTest::newRow("Left in the bathroom")
            << "bathroom" << Qt::Key_Left << utf8("w łazience, wyjście: Spacja");
        QTest::newRow("Right in the bathroom")
            << "bathroom" << Qt::Key_Right << utf8("w łazience, wyjście: Spacja");
    }
    void aKeyThatDoesNothingSaysWhy() {
        QFETCH(QString, where);
        QFETCH(Qt::Key, key);
        QFETCH(QString, said);
        if (where == "hall") {
            placeHero(100, 398);
        } else if (where == "stairs foot") {
            placeHero(200, 398);
        } else {
            state().BathroomDark = false;
            placeHero(540, 398);
            press(Qt::Key_Left); // into the bathroom
            QVERIFY(!state().isShown(Obj::ImageDom));
        }
        // Space must find nothing to use in the hall but must stay enabled in the bathroom, so the
        // flag is set by the row, after the steps that lead there.
        state().useEnabled = where == "bathroom";
        spoken.clear();
        press(key);
        QCOMPARE(spoken, QStringList({said}));
    }

    // T, E, G and C answer in a pause, which takes no key of the game.
    void theHelperKeysAnswerWhilePaused() {
        state().timeLeft = 123;
        press(Qt::Key_P);
        QVERIFY(session->paused());
        for (const Qt::Key key : {Qt::Key_T, Qt::Key_E, Qt::Key_G, Qt::Key_C}) {
            spoken.clear();
            press(key);
            // Here it only matters that each key gets exactly one answer; the wording is checked
            // for T below and for the other keys in their own tests.
            QCOMPARE(spoken.size(), 1);
        }
        press(Qt::Key_T);
        QCOMPARE(spoken.last(), utf8("Zostało 123 s"));
        // The helper keys must not end the pause they were pressed in.
        QVERIFY(session->paused());
    }

    void afterTheWinTheBossComesUnspoken() {
        // Stage 14 with the hero at 80 is the winning position: Space there ends the game as won.
        state().QuestStage = 14;
        placeHero(80, 398);
        state().useEnabled = true;
        press(Qt::Key_Space);
        spoken.clear();
        // The tick lands on 10, a mark that a running game would announce.
        state().timeLeft = 11;
        session->apply(event::ClockTick{}); // no countdown after the win
        state().timeLeft = 1;
        session->apply(event::ClockTick{});
        QVERIFY(state().isShown(Obj::ImageBoss));
        QCOMPARE(spoken, QStringList());
    }

    void pauseSoundAndSizeSayWhatTheyDid() {
        press(Qt::Key_P);
        press(Qt::Key_P);
        // The menu actions are found by object name, and findChild() gives null for a name that is
        // not there, so these names have to change together with the window's.
        form->findChild<QAction*>(QStringLiteral("Dzwiek1"))->trigger();
        form->findChild<QAction*>(QStringLiteral("Glosnosc50"))->trigger();
        form->findChild<QAction*>(QStringLiteral("Widok100"))->trigger();
        QCOMPARE(spoken, QStringList({utf8("Pauza. Naciśnij P, aby grać dalej"),
                                      utf8("Gra wznowiona"), utf8("Dźwięk wyłączony"),
                                      utf8("Głośność 50 %"), utf8("Widok 100 %")}));
    }

    void aStepWithoutARemarkOrANewPlaceSaysNothing() {
        press(Qt::Key_Right);
        press(Qt::Key_Left);
        // A is no key of the game, so unlike the arrows or Space it gets no explanation. The tick
        // after it is far from the countdown's marks and is silent too.
        press(Qt::Key_A);
        session->apply(event::ClockTick{});
        QCOMPARE(spoken, QStringList());
    }

    // An ending is spoken as the game's remark followed by a sentence about how to start again.
    // The congratulation is a remark alone, since the game goes on after it.
    void theEndingsAndTheCongratulationAreSpoken_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("said");
        QTest::newRow("the bomb") << "bomb"
                                  << utf8("Nie cierpię takich prezentów ! Nie żyjesz. Koniec "
                                          "gry, START zaczyna od nowa");
        QTest::newRow("the boss") << "late"
                                  << utf8("No tak Mr Kuz, Znowu spóżnił się pan do pracy ! Koniec "
                                          "gry, START zaczyna od nowa");
        QTest::newRow("out of the door")
            << "door" << utf8("Zdążyłęś ! Koniec Gry. Wygrałeś! Koniec gry, START zaczyna od nowa");
        QTest::newRow("the congratulation")
            << "congratulation" << utf8("Gratuluję ! Dzisiaj nie spóźnisz się do pracy.");
    }
    void theEndingsAndTheCongratulationAreSpoken() {
        QFETCH(QString, ending);
        QFETCH(QString, said);
        if (ending == "bomb") {
            state().QuestStage = 5;
            state().shown[index(Obj::ImageBomb1)] = true;
            placeHero(60, 398);
            state().useEnabled = true;
            press(Qt::Key_Space);
        } else if (ending == "late") {
            state().timeLeft = 1;
            session->apply(event::ClockTick{});
        } else if (ending == "door") {
            state().QuestStage = 14;
            placeHero(80, 398);
            state().useEnabled = true;
            press(Qt::Key_Space);
        } else {
            // ImageKoniec is put in place of ImageDom, and the congratulation then comes with a
            // step Right from 345.
            state().shown[index(Obj::ImageDom)] = false;
            state().shown[index(Obj::ImageKoniec)] = true;
            placeHero(345, 398);
            press(Qt::Key_Right);
        }
        QCOMPARE(spoken, QStringList({said}));
        // After the ending T and G say how it ended, not a time or a place.
        if (ending == "bomb" || ending == "late") {
            // Both keys give the same sentence, because after an ending neither the time nor the
            // place matters any more.
            const QString over = ending == "bomb"
                                     ? utf8("Koniec gry: nie żyjesz. START zaczyna od nowa")
                                     : utf8("Koniec gry: spóźniłeś się do pracy. START zaczyna "
                                            "od nowa");
            for (const Qt::Key key : {Qt::Key_G, Qt::Key_T}) {
                spoken.clear();
                press(key);
                QCOMPARE(spoken, QStringList({over}));
            }
        }
    }

    void aNewStoreyOrTheBathroomIsAnnouncedWithWhereTheHeroIs_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("up the stairs")
            << "stairs up" << utf8("pierwsze piętro, jadalnia, przy schodach");
        QTest::newRow("down the stairs")
            << "stairs down" << utf8("parter, przedpokój, przy schodach");
        QTest::newRow("up in the lift") << "lift up" << utf8("drugie piętro, salon, przy windzie");
        // The lift moves one storey at a time: from the attic at 74 it stops at the second floor,
        // the same place that the ride up from 286 reaches.
        QTest::newRow("down in the lift from the top")
            << "lift down" << utf8("drugie piętro, salon, przy windzie");
        // One utterance holds three parts in a fixed order: the game's remark, the new place, then
        // what can be done there.
        QTest::newRow("into the bathroom, after its remark")
            << "bathroom in"
            << utf8("Po porannej toalecie od razu lepiej się czuję. w łazience. wyjście z "
                    "łazienki, Spacja");
        QTest::newRow("out of the bathroom")
            << "bathroom out"
            << utf8("parter, korytarz, przy windzie. bomba: parter, przedpokój, przy drzwiach "
                    "wyjściowych");
    }
    void aNewStoreyOrTheBathroomIsAnnouncedWithWhereTheHeroIs() {
        QFETCH(QString, how);
        QFETCH(QString, said);
        if (how == "stairs up") {
            placeHero(200, 398);
            press(Qt::Key_Up);
        } else if (how == "stairs down") {
            placeHero(352, 286);
            press(Qt::Key_Down);
        } else if (how == "lift up") {
            placeHero(550, 286);
            press(Qt::Key_Up);
        } else if (how == "lift down") {
            placeHero(550, 74);
            press(Qt::Key_Down);
        } else {
            state().BathroomDark = false;
            placeHero(540, 398);
            press(Qt::Key_Left);
            if (how == "bathroom out") {
                // Going in has spoken as well; only the words for coming out are compared.
                spoken.clear();
                press(Qt::Key_Space);
            }
        }
        QCOMPARE(spoken, QStringList({said}));
    }

    void keysTEAndGTellTheTimeTheLoadAndThePlaceAndChangeNothingElse_data() {
        QTest::addColumn<QString>("carried");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("said");
        QTest::newRow("T") << "" << Qt::Key_T << utf8("Zostało 123 s");
        QTest::newRow("E, empty-handed") << "" << Qt::Key_E << utf8("Nic nie niosę");
        // The slots are named out of order on purpose: the answer must follow the order of the
        // slots, not that of the row.
        QTest::newRow("E, slots in their order") << "ImageTemp3 ImageTemp ImageTemp8" << Qt::Key_E
                                                 << utf8("Niosę: dyskietka, lampa, klucz");
        QTest::newRow("E, all eight")
            << "ImageTemp ImageTemp2 ImageTemp3 ImageTemp4 ImageTemp5 ImageTemp6 ImageTemp7 "
               "ImageTemp8"
            << Qt::Key_E
            << utf8("Niosę: dyskietka, list, lampa, zegar, czajnik, parasol, teczka, klucz");
        QTest::newRow("G") << "" << Qt::Key_G << utf8("parter, przedpokój");
    }
    void keysTEAndGTellTheTimeTheLoadAndThePlaceAndChangeNothingElse() {
        QFETCH(QString, carried);
        QFETCH(Qt::Key, key);
        QFETCH(QString, said);
        // The nth thing goes into the nth slot, so this list has to keep the order of
        // kInventorySlots.
        const Obj items[] = {Obj::ImageDisk,   Obj::ImageList,    Obj::ImageLamp,
                             Obj::ImageClock,  Obj::ImageCzajnik, Obj::ImageParasol,
                             Obj::ImageTeczka, Obj::ImageKey};
        for (const QString& name : carried.split(' ', Qt::SkipEmptyParts)) {
            const Obj slot = *objectNamed(name.toStdString());
            // The slot's position picks its thing: ImageTemp3 is at position 2 and so gets
            // ImageLamp, read out as "lampa". Names in the rows must be those of inventory slots,
            // or the position would fall outside the list.
            const auto n = std::find(kInventorySlots.begin(), kInventorySlots.end(), slot) -
                           kInventorySlots.begin();
            state().shown[index(slot)] = true;
            state().pictureOf[index(slot)] = items[n];
        }
        state().timeLeft = 123;
        // A full copy, taken after the setup and before the key, to show below that the key
        // changed nothing else.
        const GameState before = state();
        press(key);
        QCOMPARE(spoken, QStringList({said}));
        // The rules saw a key as any other: its release shows the standing
        // frame and nothing else changes.
        QCOMPARE(state().pictureOf[index(Obj::ImageKuz)], std::optional(Obj::Image1));
        QCOMPARE(state().heroX, before.heroX);
        QCOMPARE(state().statusText, before.statusText);
        QCOMPARE(state().remarks, before.remarks);
        QCOMPARE(state().shown, before.shown);
        QVERIFY(sound.cues.empty());
        // The answer is for the ear only: the remark on screen stays as it was.
        QCOMPARE(form->statusBar()->statusText()->text(),
                 QString::fromStdString(before.statusText));
    }

    // A sighted player who tabs to START sees where the keys went.
    void startReachedWithTabShowsAFocusMarkInsideItsBevel() {
        StatusPanel* bar = form->statusBar();
        const QRect label = bar->startLabel()->geometry();
        const QRgb ink = bar->palette().color(QPalette::WindowText).rgb();
        // Counts the pixels in the text colour on the line two above the caption, from two left of
        // it to two right. Widget coordinates are used as picture coordinates, which needs a
        // device pixel ratio of 1.
        const auto marked = [&] {
            const QImage image = bar->grab().toImage();
            int dots = 0;
            for (int x = label.left() - 2; x <= label.right() + 2; ++x)
                dots += image.pixel(x, label.top() - 2) == ink;
            return dots;
        };
        QCOMPARE(marked(), 0);
        QTest::keyClick(form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bar->startLabel());
        // A third of the width is enough, because a dotted line leaves gaps between its pixels.
        QVERIFY(marked() > label.width() / 3); // a dotted line above the caption
        // The mark lies two pixels outside the caption on each side and must still fit within the
        // bevel.
        QVERIFY(kBevel1.contains(label.adjusted(-2, -2, 2, 2)));
        QTest::keyClick(bar->startLabel(), Qt::Key_Tab);
        QCOMPARE(marked(), 0);
    }

    void startIsAButtonThatTabReachesAndEnterPresses() {
        StartLabel* start = form->statusBar()->startLabel();
        QAccessibleInterface* button = iface(start);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("START"));
        QVERIFY(button->state().focusable);
        QTest::keyClick(form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), start);
        QVERIFY(iface(start)->state().focused);
        // The game's keys still reach the game.
        press(Qt::Key_Right);
        QCOMPARE(state().heroX, 84);
        // Up and Space go to the game even with START focused. Space in particular must not press
        // START as it would an ordinary button, which the empty list of cues shows.
        press(Qt::Key_Up);
        press(Qt::Key_Space);
        QCOMPARE(state().pictureOf[index(Obj::ImageKuz)], std::optional(Obj::Image1));
        QVERIFY(sound.cues.empty());
        press(Qt::Key_Return);
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart});
        QCOMPARE(state().heroX, 72);
        QCOMPARE(start->colour(), QColor(Qt::black));
        press(Qt::Key_Enter);
        QCOMPARE(sound.cues, std::vector<Cue>({Cue::Restart, Cue::Restart}));
        QTest::keyClick(start, Qt::Key_Tab);
        // From START, Tab leads back to the window, where Return no longer restarts the game: the
        // cues stay at two.
        QCOMPARE(QApplication::focusWidget(), form.get());
        press(Qt::Key_Return);
        QCOMPARE(sound.cues, std::vector<Cue>({Cue::Restart, Cue::Restart}));
    }

    void startsPressActionDoesWhatAClickDoes() {
        // The hero is moved away first, so that finding him at 72, 398 afterwards shows that a new
        // game has begun.
        placeHero(352, 286);
        QAccessibleActionInterface* action =
            iface(form->statusBar()->startLabel())->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart});
        QCOMPARE(state().heroX, 72);
        QCOMPARE(state().heroTop, 398);
        // Starting again brings the hero from the first floor to the ground floor, so his new
        // place follows the opening remark.
        QCOMPARE(spoken, QStringList({utf8("Nie mogę się spóźnić, a nie jestem gotowy do pracy ! "
                                           "parter, przedpokój")}));
    }

    void theStatusBarAndItsVoiceHaveTheirRoles() {
        QCOMPARE(iface(form->statusBar())->role(), QAccessible::StatusBar);
        QAccessibleInterface* voice = iface(form->spoken().announcer());
        QCOMPARE(voice->role(), QAccessible::Notification);
        QCOMPARE(voice->parent()->role(), QAccessible::StatusBar);
        press(Qt::Key_T);
        // The announcer's accessible name is the text it said last. A new game has its full 300 s.
        QCOMPARE(voice->text(QAccessible::Name), utf8("Zostało 300 s"));
        // The announcer is a real, shown widget, kept to a single pixel so that it takes no room
        // in the bar.
        QCOMPARE(form->spoken().announcer()->size(), QSize(1, 1));
    }

    void theSlotsAndIconsAreNamedAfterWhatTheyShow() {
        // Only visible markers count, and the names are sorted, so the expected lists below must
        // be in sorted order too.
        const auto named = [&] {
            QStringList names;
            for (ThingMarker* m : form->spoken().markers())
                if (m->isVisible())
                    names << iface(m)->text(QAccessible::Name);
            names.sort();
            return names;
        };
        QCOMPARE(named(), QStringList());
        state().shown[index(Obj::ImageDisk)] = true;
        placeHero(662, 398);
        state().useEnabled = true;
        press(Qt::Key_Space); // the diskette goes into slot 1
        QCOMPARE(named(), QStringList({utf8("dyskietka")}));
        for (ThingMarker* m : form->spoken().markers())
            if (m->control().obj == Obj::ImageTemp) {
                QCOMPARE(m->geometry(), QRect(715, 9, 24, 24));
                QCOMPARE(iface(m)->role(), QAccessible::Graphic);
            }
        state().shown[index(Obj::ImageEkran)] = true;
        state().shown[index(Obj::ImageKlop)] = true;
        state().shown[index(Obj::ImageBreakfast)] = true;
        // Flags written straight into the state reach the markers only with the next event, here a
        // clock tick.
        session->apply(event::ClockTick{});
        QCOMPARE(named(), QStringList({utf8("dyskietka"), utf8("komputer"), utf8("sedes"),
                                       utf8("zjedzone śniadanie")}));
        form->Label1Click();
        QCOMPARE(named(), QStringList());
    }

    void theVoiceAndTheNamesDrawNothing() {
        for (Obj slot : kInventorySlots) {
            state().shown[index(slot)] = true;
            state().pictureOf[index(slot)] = Obj::ImageKey;
        }
        state().shown[index(Obj::ImageKlop)] = true;
        // T does two jobs: it gives the announcer a text and lets the window catch up with the
        // flags set above.
        press(Qt::Key_T);
        QCoreApplication::processEvents();
        int markersShown = 0;
        for (ThingMarker* m : form->spoken().markers())
            markersShown += m->isVisible();
        // Eight slots and ImageKlop make nine. The markers must be visible at this point, or
        // hiding them below would make no difference and the comparison would prove nothing.
        QCOMPARE(markersShown, 9);
        const QImage with = form->statusBar()->grab().toImage();
        form->spoken().announcer()->hide();
        for (ThingMarker* m : form->spoken().markers())
            m->hide();
        QCOMPARE(form->statusBar()->grab().toImage(), with);
    }

    void theSceneIsNamedAfterThePictureItShows() {
        // The interface is fetched once and asked again after each change, so the name has to
        // follow the scene as it stands at that moment.
        QAccessibleInterface* scene = iface(form->scene());
        QCOMPARE(scene->role(), QAccessible::Graphic);
        QCOMPARE(scene->text(QAccessible::Name), utf8("dom"));
        state().BathroomDark = false;
        placeHero(540, 398);
        press(Qt::Key_Left);
        QCOMPARE(scene->text(QAccessible::Name), utf8("łazienka"));
        // The boss also comes while the hero is in the bathroom, and his picture then gives the
        // scene its name.
        state().timeLeft = 1;
        session->apply(event::ClockTick{});
        QCOMPARE(scene->text(QAccessible::Name), utf8("szef"));
    }
};

// Makes the application object and runs the tests. The moc file has to be included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
