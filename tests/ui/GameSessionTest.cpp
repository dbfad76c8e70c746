// The game session on its own, with no window: what it says after each event,
// what a pause lets through, the clock's ticks under the error box, and the
// walking timer that follows the rules.
#include "GameSession.h"

#include "ShownGame.h"

#include <QtTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace mrkuz;
using namespace mrkuz::ui;

class GameSessionTest : public QObject, test::ShownGame {
    Q_OBJECT

    // One change the session said, or a pause it began or ended.
    struct Said {
        int heroXBefore = 0;
        int heroXNow = 0;
        int timeLeftBefore = 0;
        int timeLeftNow = 0;
        // Empty for a change that no event is named for, and for a pause.
        std::optional<Event> cause;
        // Set only in the entry of a pause: true when it begins, false when it ends.
        std::optional<bool> paused;
    };

    std::vector<Said> said;

    // Holds outside a pause only: a paused session stops the timer even if the rules still have it
    // armed.
    bool walkingTimerFollowsTheRules() {
        return session->walkingTimer().isActive() == state().walkArmed;
    }

private slots:
    void init() {
        startSession();
        // Applied before the signals are connected, so the activation leaves no entry and each
        // test counts from zero.
        session->apply(event::Activate{});
        said.clear();
        connect(session.get(), &GameSession::changed, this,
                [this](const GameState& before, const GameState& now, const Event* cause) {
                    // Compares addresses, not values: the listener is handed the very state that
                    // is shown.
                    QCOMPARE(&now, &session->shown()); // said once it is what is shown
                    // The cause comes as a pointer, null when there is none; the event is copied
                    // so that the entry doesn't depend on it after the signal.
                    said.push_back({before.heroX,
                                    now.heroX,
                                    before.timeLeft,
                                    now.timeLeft,
                                    cause ? std::optional(*cause) : std::nullopt,
                                    {}});
                });
        connect(session.get(), &GameSession::pausedChanged, this, [this](bool paused) {
            Said pause;
            pause.paused = paused;
            said.push_back(pause);
        });
    }
    // The connections end with the session, so the next init can connect anew without doubling the
    // entries.
    void cleanup() { session.reset(); }

    void everyEventTakenIsSaidOnceWithTheStateBeforeAndAfterIt() {
        struct Case {
            const char* what;
            Event event;
            int heroX;
            int timeLeft;
        };
        // The numbers are those expected after the event, starting from heroX 74 and 300 seconds.
        // A step right adds 10 and gives 84, START puts the hero at 72, and a clock tick leaves
        // 299. A key without effect is still taken and said, with both numbers unchanged.
        const Case cases[] = {
            {"a step right", event::KeyDown{key::kRight}, 84, 300},
            {"a key the rules pass over", event::KeyDown{'T'}, 74, 300},
            {"a release", event::KeyUp{key::kRight}, 74, 300},
            {"the clock", event::ClockTick{}, 74, 299},
            {"the walking tick", event::WalkTick{}, 74, 300},
            {"START", event::Start{}, 72, 300},
            {"Use", event::Use{}, 74, 300},
            {"an activation", event::Activate{}, 74, 300},
        };
        for (const Case& c : cases) {
            // QtTest calls these two only around the whole test, so each case has to renew the
            // session itself; otherwise the steps and seconds of one case would carry over into
            // the next.
            cleanup();
            init();
            QVERIFY2(session->apply(c.event), c.what);
            QVERIFY2(said.size() == 1, c.what);
            QCOMPARE(said[0].heroXBefore, 74);
            QCOMPARE(said[0].timeLeftBefore, 300);
            QVERIFY2(said[0].heroXNow == c.heroX, c.what);
            QVERIFY2(said[0].timeLeftNow == c.timeLeft, c.what);
            QVERIFY2(said[0].cause == c.event, c.what);
            QCOMPARE(session->shown().heroX, state().heroX);
            QVERIFY2(walkingTimerFollowsTheRules(), c.what);
        }
    }

    void aPausedSessionTakesOnlyStartAndTheActivationAndStartEndsThePause() {
        session->apply(event::KeyDown{key::kRight}); // arms the walking timer
        session->setPaused(true);
        session->setPaused(true); // once is enough
        QVERIFY(session->paused());
        QVERIFY(!session->clock().isActive());
        QVERIFY(!session->walkingTimer().isActive());
        // Refused events return false, change nothing and are not kept for later: the hero stays
        // at 84 and the list gains no entry.
        for (const Event& e :
             {Event{event::KeyDown{key::kRight}}, Event{event::KeyUp{key::kRight}},
              Event{event::Use{}}, Event{event::ClockTick{}}, Event{event::WalkTick{}}})
            QVERIFY2(!session->apply(e), describe(e).c_str());
        QCOMPARE(state().heroX, 84);
        QCOMPARE(state().timeLeft, 300);
        QCOMPARE(said.size(), std::size_t(2)); // the step, the pause
        QCOMPARE(said[1].paused, std::optional(true));

        // Taken and said, as said[2], but the pause goes on.
        QVERIFY(session->apply(event::Activate{}));
        QVERIFY(session->paused());
        QVERIFY(!session->walkingTimer().isActive()); // it waits with the time it had left

        QVERIFY(session->apply(event::Start{}));
        QVERIFY(!session->paused());
        // In order: the step, the pause, the activation, the end of the pause, START.
        QCOMPARE(said.size(), std::size_t(5));
        QCOMPARE(said[3].paused, std::optional(false)); // the pause ends before START is said
        QVERIFY(said[4].cause == Event{event::Start{}});
        QVERIFY(session->clock().isActive());
        QVERIFY(walkingTimerFollowsTheRules());
    }

    void ticksWhileTheErrorBoxIsOpenAreSaidWithoutACauseOnceItCloses() {
        // Makes the restart sound fail, so that START brings up the error box; whileOpen then runs
        // while the box is open.
        sound.failing = {Cue::Restart};
        errors.whileOpen = [this] {
            // The ticks are accepted, yet they wait: START is the only entry so far and the time
            // stands still.
            for (int second = 0; second < 3; ++second)
                QVERIFY(session->apply(event::ClockTick{}));
            QCOMPARE(state().timeLeft, 300); // nothing runs under the box
            QCOMPARE(said.size(), std::size_t(1));
        };
        session->apply(event::Start{});
        QCOMPARE(errors.messages, QStringList({"cannot open SOUND/21.wav"}));
        QCOMPARE(said.size(), std::size_t(4));
        QVERIFY(said[0].cause == Event{event::Start{}});
        // Entry 0 is START, so the tick's number is also its index: the three waiting ticks were
        // applied one by one, leaving 299, 298 and 297.
        for (int tick = 1; tick <= 3; ++tick) {
            QVERIFY(!said[tick].cause);
            QCOMPARE(said[tick].timeLeftNow, 300 - tick);
        }
    }

    // The time limit sets the clock's pace: slower steps of the same bar, or
    // none at all, a pause keeping whichever it is.
    void theTimeLimitSetsTheClocksPaceAndAPauseKeepsIt_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("stepMs"); // 0: the clock does not run
        QTest::newRow("5 minutes, the game's own") << 300 << 1000;
        QTest::newRow("7.5 minutes") << 450 << 1500;
        QTest::newRow("10 minutes") << 600 << 2000;
        QTest::newRow("no limit") << 0 << 0;
    }
    void theTimeLimitSetsTheClocksPaceAndAPauseKeepsIt() {
        QFETCH(int, limit);
        QFETCH(int, stepMs);
        session->setTimeLimit(450); // from another limit, mid-game
        session->setTimeLimit(limit);
        QCOMPARE(session->timeLimit(), limit);
        // Within what a coarse timer may take (5 %, and again when it is
        // resumed), well short of the next limit's pace.
        const auto paced = [&] {
            return stepMs == 0 ? !session->clock().isActive()
                               : session->clock().isActive() &&
                                     session->clock().remainingTime() <= stepMs + stepMs / 8;
        };
        QVERIFY(paced());
        QVERIFY(stepMs == 0 || session->clock().interval() == stepMs);
        session->setPaused(true);
        QVERIFY(!session->clock().isActive());
        session->setPaused(false);
        QVERIFY(paced());
        // A tick comes at the pace and takes one step off the bar.
        if (stepMs != 0) {
            const int before = state().timeLeft;
            QTRY_COMPARE_WITH_TIMEOUT(state().timeLeft, before - 1, stepMs * 3);
            QCOMPARE(session->clock().interval(), stepMs);
        }
    }

    void theWalkingTimerRunsExactlyWhileTheRulesHaveItArmed() {
        QVERIFY(walkingTimerFollowsTheRules());
        QTRY_VERIFY(!state().walkArmed); // the first tick after the start disarms it
        QVERIFY(walkingTimerFollowsTheRules());
        session->apply(event::KeyDown{key::kLeft});
        QVERIFY(state().walkArmed);
        QVERIFY(session->walkingTimer().isActive());
        QCOMPARE(session->walkingTimer().interval(), event::kWalkTickMs);
        // No tick is applied by hand: the macro runs the event loop until the timer has fired and
        // the rules have disarmed it.
        QTRY_VERIFY(!session->walkingTimer().isActive());
        QVERIFY(walkingTimerFollowsTheRules());
        QCOMPARE(session->clock().interval(), event::kClockTickMs);
    }
};

QTEST_MAIN(GameSessionTest)
#include "GameSessionTest.moc"
