#include "Announcer.h"
#include "ErrorBox.h"
#include "MainForm.h"
#include "RecordingCuePlayer.h"
#include "SceneView.h"
#include "ShownMainForm.h"
#include "StatusPanel.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace mrkuz;
using namespace mrkuz::ui;

namespace {

class SilentReporter final : public ErrorReporter {
public:
    void report(const QString&) override {}
};

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    test::RecordingCuePlayer sound;
    SilentReporter errors;
    std::unique_ptr<TMainForm> form;
    QStringList spoken;

    GameState& state() { return form->game().state(); }
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Puts the hero somewhere and lets the window catch up (by a walking
    // tick, which only changes his picture) without a word being said.
    void placeHero(int x, int top) {
        state().heroX = x;
        state().heroTop = top;
        form->TimerFazyTimer();
        spoken.clear();
    }
    QAccessibleInterface* iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

private slots:
    void init() {
        sound = {};
        form = test::shownMainForm(sound, errors);
        QVERIFY(form);
        spoken.clear();
        // What screen readers are told, in order. (Whether Orca speaks it is
        // the Orca test's business.)
        connect(form->spoken().announcer(), &Announcer::said, this,
                [this](const QString& text) { spoken << text; });
    }
    void cleanup() { form.reset(); }

    void theWindowKeepsTheKeysUntilThePlayerTabsToStart() {
        QCOMPARE(QApplication::focusWidget(), form.get());
    }

    void everyRemarkIsSpokenAsItAppearsTheRepeatedOnesToo() {
        placeHero(652, 176);
        press(Qt::Key_Right); // the hint
        press(Qt::Key_Right); // against the wall: the hint again
        const QString hint = utf8("Nareście jakaś wskazówka !");
        QCOMPARE(spoken, QStringList({hint, hint}));
        QCOMPARE(form->statusBar()->statusText()->text(), hint);
    }

    void aStepWithoutARemarkOrANewPlaceSaysNothing() {
        press(Qt::Key_Right);
        press(Qt::Key_Left);
        press(Qt::Key_A);
        form->Timer1Timer();
        QCOMPARE(spoken, QStringList());
    }

    void theEndingsAndTheCongratulationAreSpoken_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("said");
        QTest::newRow("the bomb") << "bomb" << utf8("Nie cierpię takich prezentów !");
        QTest::newRow("the boss") << "late"
                                  << utf8("No tak Mr Kuz, Znowu spóżnił się pan do pracy !");
        QTest::newRow("out of the door") << "door" << utf8("Zdążyłęś ! Koniec Gry.");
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
            form->Timer1Timer();
        } else if (ending == "door") {
            state().QuestStage = 14;
            placeHero(80, 398);
            state().useEnabled = true;
            press(Qt::Key_Space);
        } else {
            state().shown[index(Obj::ImageDom)] = false;
            state().shown[index(Obj::ImageKoniec)] = true;
            placeHero(345, 398);
            press(Qt::Key_Right);
        }
        QCOMPARE(spoken, QStringList({said}));
    }

    void aNewStoreyOrTheBathroomIsAnnouncedWithWhereTheHeroIs_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("up the stairs")
            << "stairs up" << utf8("pierwsze piętro, jadalnia, przy schodach");
        QTest::newRow("down the stairs")
            << "stairs down" << utf8("parter, przedpokój, przy schodach");
        QTest::newRow("up in the lift") << "lift up" << utf8("drugie piętro, salon, przy windzie");
        QTest::newRow("down in the lift from the top")
            << "lift down" << utf8("drugie piętro, salon, przy windzie");
        QTest::newRow("into the bathroom, after its remark")
            << "bathroom in" << utf8("Po porannej toalecie od razu lepiej się czuję. w łazience");
        QTest::newRow("out of the bathroom")
            << "bathroom out" << utf8("parter, korytarz, przy windzie");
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
        const Obj items[] = {Obj::ImageDisk,   Obj::ImageList,    Obj::ImageLamp,
                             Obj::ImageClock,  Obj::ImageCzajnik, Obj::ImageParasol,
                             Obj::ImageTeczka, Obj::ImageKey};
        for (const QString& name : carried.split(' ', Qt::SkipEmptyParts)) {
            const Obj slot = *objectNamed(name.toStdString());
            const auto n = std::find(kInventorySlots.begin(), kInventorySlots.end(), slot) -
                           kInventorySlots.begin();
            state().shown[index(slot)] = true;
            state().pictureOf[index(slot)] = items[n];
        }
        state().timeLeft = 123;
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
        QCOMPARE(form->statusBar()->statusText()->text(),
                 QString::fromStdString(before.statusText));
    }

    // A sighted player who tabs to START sees where the keys went.
    void startReachedWithTabShowsAFocusMarkInsideItsBevel() {
        StatusPanel* bar = form->statusBar();
        const QRect label = bar->startLabel()->geometry();
        const QRgb ink = bar->palette().color(QPalette::WindowText).rgb();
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
        QVERIFY(marked() > label.width() / 3); // a dotted line above the caption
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
        QCOMPARE(QApplication::focusWidget(), form.get());
        press(Qt::Key_Return);
        QCOMPARE(sound.cues, std::vector<Cue>({Cue::Restart, Cue::Restart}));
    }

    void startsPressActionDoesWhatAClickDoes() {
        placeHero(352, 286);
        QAccessibleActionInterface* action =
            iface(form->statusBar()->startLabel())->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart});
        QCOMPARE(state().heroX, 72);
        QCOMPARE(state().heroTop, 398);
        QCOMPARE(spoken, QStringList({utf8("Nie mogę się spóźnić, a nie jestem gotowy do pracy ! "
                                           "parter, przedpokój")}));
    }

    void theStatusBarAndItsVoiceHaveTheirRoles() {
        QCOMPARE(iface(form->statusBar())->role(), QAccessible::StatusBar);
        QAccessibleInterface* voice = iface(form->spoken().announcer());
        QCOMPARE(voice->role(), QAccessible::Notification);
        QCOMPARE(voice->parent()->role(), QAccessible::StatusBar);
        press(Qt::Key_T);
        QCOMPARE(voice->text(QAccessible::Name), utf8("Zostało 300 s"));
        QCOMPARE(form->spoken().announcer()->size(), QSize(1, 1));
    }

    void theSlotsAndIconsAreNamedAfterWhatTheyShow() {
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
        form->Timer1Timer();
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
        press(Qt::Key_T);
        QCoreApplication::processEvents();
        int markersShown = 0;
        for (ThingMarker* m : form->spoken().markers())
            markersShown += m->isVisible();
        QCOMPARE(markersShown, 9);
        const QImage with = form->statusBar()->grab().toImage();
        form->spoken().announcer()->hide();
        for (ThingMarker* m : form->spoken().markers())
            m->hide();
        QCOMPARE(form->statusBar()->grab().toImage(), with);
    }

    void theSceneIsNamedAfterThePictureItShows() {
        QAccessibleInterface* scene = iface(form->scene());
        QCOMPARE(scene->role(), QAccessible::Graphic);
        QCOMPARE(scene->text(QAccessible::Name), utf8("dom"));
        state().BathroomDark = false;
        placeHero(540, 398);
        press(Qt::Key_Left);
        QCOMPARE(scene->text(QAccessible::Name), utf8("łazienka"));
        state().timeLeft = 1;
        form->Timer1Timer();
        QCOMPARE(scene->text(QAccessible::Name), utf8("szef"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
