// A game controller plays the whole program as the keyboard does. The
// controller is one of SDL's virtual joysticks, so no hardware is needed;
// the program is the real one (its windows, sounds from bin/SOUND on SDL's
// silent output), on Qt's offscreen platform.

#include "Game.h"
#include "ShownProgram.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QtTest>
#include <SDL.h>
#include <memory>

using namespace mrkuz;

namespace {

// The key events the main window receives, in order.
struct KeyLog : QObject {
    // Taken from the event as it arrives, since Qt's event object does not outlive its delivery.
    struct Entry {
        bool press;
        int key;
        bool autoRepeat;
    };
    // Grows until init() clears it, so the counts below cover one test function or one data row.
    QList<Entry> entries;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The cast holds because only key presses and key releases, which Qt carries as
            // QKeyEvent, get past the check above.
            entries.push_back({event->type() == QEvent::KeyPress, key->key(), key->isAutoRepeat()});
        }
        // False lets the event go on to the window. The log only listens, and the game must still
        // act on the key for the heroX and quest checks to hold.
        return false;
    }
    // Auto-repeated presses count as presses too: a key held for three repeats and then let go
    // gives count(true) 4 and count(false) 1.
    int count(bool press) const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const Entry& e) { return e.press == press; }));
    }
};

// A controller with every button and axis of SDL's standard game controller.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        // SDL refuses a description whose version it does not know, so this must be set before
        // attaching.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual pad";
        // This is a device index, or negative on failure. Indices shift as controllers come and
        // go, so the instance id is kept for finding the device again.
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        id_ = joystick_ != nullptr ? SDL_JoystickInstanceID(joystick_) : -1;
    }
    ~VirtualPad() { unplug(); }
    bool ok() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool down) {
        // SDL passes the new value on at its next joystick update, not here. The tests therefore
        // wait for the key event instead of checking straight after the call.
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis a, int value) {
        // Sint16 holds -32768 to 32767, and the tests pass both ends; a value outside that range
        // would not survive the cast.
        SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value));
    }
    // Can be called again after the device has gone: the handle is null and id_ is -1 by then, so
    // nothing is closed or detached twice. The destructor relies on this after a test has
    // unplugged by itself.
    void unplug() {
        if (joystick_ != nullptr)
            SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        // Detaching takes a device index, so the present index is looked up from the instance id.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_)
                SDL_JoystickDetachVirtual(i);
        id_ = -1;
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

} // namespace

// Drives the real program from the controller's end and observes it at the window's end: the
// virtual pad changes a button or axis, the program's gamepad reads it and sends key events,
// KeyLog notes them, and the game state shows their effect. init() builds a new program for each
// run and cleanup() takes it down, so form() and state() may be used only between the two.
class GamepadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    // Declared after the program, so it is also destroyed before it if cleanup() has not already
    // done so.
    std::unique_ptr<VirtualPad> pad;
    KeyLog keys;

    ui::TMainForm& form() { return program->windows.MainForm; }
    const GameState& state() { return form().session().game().state(); }

    // One press and release of a button, as a tap on a key.
    void tap(SDL_GameControllerButton b, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Counted afresh on each round, so the waits below look for exactly one more event
            // whatever the log already holds.
            const int presses = keys.count(true);
            const int releases = keys.count(false);
            pad->button(b, true);
            // The release waits until the press has arrived. Set back to back, the two could fall
            // between two readings and the tap would go unnoticed.
            QTRY_COMPARE(keys.count(true), presses + 1);
            pad->button(b, false);
            QTRY_COMPARE(keys.count(false), releases + 1);
        }
    }
    void plugIn() {
        // The old pad must go first: make_unique would build the new one before the assignment
        // destroyed the old, and two controllers would be attached for a moment.
        pad.reset();
        pad = std::make_unique<VirtualPad>();
        QVERIFY(pad->ok());
        // A real controller's device wakes the program's watch on the
        // system's input devices; a virtual one has no device, so the change
        // is told by hand.
        program->gamepad.devicesChanged();
        QTRY_COMPARE_WITH_TIMEOUT(program->gamepad.attached(), 1, 3000);
    }

private slots:
    void init() {
        program = test::shownProgram();
        QVERIFY(program);
        // SDL's virtual controllers have no device of the system's, which
        // the program waits for before it loads SDL: bring it up by hand.
        QTRY_VERIFY(program->gamepad.start());
        // The test object and its log live through all the tests, while the program is new each
        // time; the filter below has to be installed again for the same reason.
        keys.entries.clear();
        form().installEventFilter(&keys);
    }
    void cleanup() {
        // The pad is detached while the program that brought SDL up still exists.
        pad.reset();
        program.reset();
    }

    void aControllerIsSeenInTheSystemsInputDevices() {
        QTemporaryDir byId;
        QVERIFY(byId.isValid());
        // An empty folder holds no controller.
        QVERIFY(!input::Gamepad::controllerInDevices(byId.path()));
        for (const char* other :
             {"usb-Logitech_USB_Receiver-event-kbd", "usb-Logitech_USB_Receiver-mouse"})
            QVERIFY(QFile(byId.filePath(QLatin1String(other))).open(QIODevice::WriteOnly));
        QVERIFY(!input::Gamepad::controllerInDevices(byId.path()));
        // This file is as empty as the two before it, so only its name can make the difference.
        QVERIFY(QFile(byId.filePath(QStringLiteral("usb-Sony_Wireless_Controller-event-joystick")))
                    .open(QIODevice::WriteOnly));
        QVERIFY(input::Gamepad::controllerInDevices(byId.path()));
        // A folder that does not exist counts as one without a controller.
        QVERIFY(!input::Gamepad::controllerInDevices(byId.filePath(QStringLiteral("missing"))));
    }

    void sdlIsBroughtUpOnlyOnceAControllerAppearsInTheWatchedDevices() {
        // A folder standing for /dev/input: its by-id/ comes with the first
        // device that has an id, and the controller's link in it after.
        QTemporaryDir devices;
        QVERIFY(devices.isValid());
        const QString byId = devices.filePath(QStringLiteral("by-id"));
        // The check is passed in as a function, which lets it look at the temporary folder. This
        // local pad is the program's reader of controllers and hides the virtual pad of the same
        // name.
        input::Gamepad pad(
            nullptr, [&] { return input::Gamepad::controllerInDevices(byId); }, devices.path());
        pad.watch();
        QVERIFY(QFile(devices.filePath(QStringLiteral("event3"))).open(QIODevice::WriteOnly));
        // That something does not happen cannot be waited for, so the event loop gets a fixed time
        // in which the watch could have reacted.
        QTest::qWait(100);
        QVERIFY(!pad.started());
        QVERIFY(QDir(devices.path()).mkdir(QStringLiteral("by-id")));
        QTest::qWait(100);
        // A link in by-id/ is not enough by itself; a mouse there must leave SDL alone.
        QVERIFY(QFile(byId + QStringLiteral("/usb-Mouse-event-mouse")).open(QIODevice::WriteOnly));
        QTest::qWait(100);
        QVERIFY(!pad.started());
        QVERIFY(QFile(byId + QStringLiteral("/usb-Pad-event-joystick")).open(QIODevice::WriteOnly));
        QTRY_VERIFY(pad.started());
    }

    void aControllerIsFoundInADevicesFolderMadeAfterTheStart() {
        // A folder standing for /dev, without its input/ when the game starts.
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        const QString devices = dev.filePath(QStringLiteral("input"));
        const QString byId = devices + QStringLiteral("/by-id");
        input::Gamepad pad(
            nullptr, [&] { return input::Gamepad::controllerInDevices(byId); }, devices);
        pad.watch();
        QVERIFY(!pad.started());
        // Unlike in the test above, nothing waits between these three steps. The event loop runs
        // only in the last check, when the folder and the link are already there, so the watch has
        // to find what was made before it could look.
        QVERIFY(QDir(dev.path()).mkdir(QStringLiteral("input")));
        QVERIFY(QDir(devices).mkdir(QStringLiteral("by-id")));
        QVERIFY(QFile(byId + QStringLiteral("/usb-Pad-event-joystick")).open(QIODevice::WriteOnly));
        QTRY_VERIFY(pad.started());
    }

    void withNothingPluggedInNothingIsReadAndAControllerIsFoundWhenItComes() {
        QCOMPARE(program->gamepad.attached(), 0);
        QVERIFY(!program->gamepad.polling());
        plugIn();
        QVERIFY(program->gamepad.polling());
        pad->unplug();
        // Waited for, as the program learns of the loss only at a later reading.
        QTRY_COMPARE(program->gamepad.attached(), 0);
        QVERIFY(!program->gamepad.polling());
        plugIn(); // and again
    }

    void theDPadWalksToTheComputerAndATakesTheDiskette() {
        plugIn();
        QCOMPARE(state().heroX, 74);
        tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 12);
        // Each tap moves the hero 10 to the right: 74 + 12 * 10 = 194.
        QCOMPARE(state().heroX, 194);
        tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
        tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 18);
        tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
        tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 13);
        QCOMPARE(state().statusText, std::string("Nareście jakaś wskazówka !"));
        QVERIFY(state().isShown(Obj::ImageDisk));
        // Down by the lift to the diskette, whose approach offers "Użyj".
        tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT, 8);
        tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2);
        tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 8);
        QVERIFY(state().useEnabled);
        QCOMPARE(state().QuestStage, 0);
        tap(SDL_CONTROLLER_BUTTON_A);
        QCOMPARE(state().QuestStage, 1);
        QCOMPARE(state().statusText, std::string("Do czego może się przydać ta dyskietka ?"));
        QVERIFY(!state().isShown(Obj::ImageDisk));
        // Each tap was one press and one release of the key, as from a keyboard.
        for (const KeyLog::Entry& e : keys.entries)
            QVERIFY(!e.autoRepeat);
        // tap() returns after the release has come, so the last entry is the release of the key
        // that A stands for.
        QCOMPARE(keys.entries.last().key, int(Qt::Key_Space));
    }

    void aHeldDirectionRepeatsLikeAKeyAndIsReleasedOnce_data() {
        QTest::addColumn<int>("button"); // -1: the stick instead
        QTest::addColumn<int>("axis");
        // The axis value while held, used only by the stick rows; the button rows leave it 0.
        QTest::addColumn<int>("lean");
        QTest::addColumn<int>("key");
        QTest::newRow("d-pad right")
            << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) << 0 << 0 << int(Qt::Key_Right);
        QTest::newRow("d-pad left")
            << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << 0 << 0 << int(Qt::Key_Left);
        QTest::newRow("d-pad up") << int(SDL_CONTROLLER_BUTTON_DPAD_UP) << 0 << 0
                                  << int(Qt::Key_Up);
        QTest::newRow("d-pad down")
            << int(SDL_CONTROLLER_BUTTON_DPAD_DOWN) << 0 << 0 << int(Qt::Key_Down);
        QTest::newRow("A") << int(SDL_CONTROLLER_BUTTON_A) << 0 << 0 << int(Qt::Key_Space);
        QTest::newRow("stick right")
            << -1 << int(SDL_CONTROLLER_AXIS_LEFTX) << 32767 << int(Qt::Key_Right);
        QTest::newRow("stick left")
            << -1 << int(SDL_CONTROLLER_AXIS_LEFTX) << -32768 << int(Qt::Key_Left);
        // SDL's vertical axis grows downwards, so up is the negative end.
        QTest::newRow("stick up") << -1 << int(SDL_CONTROLLER_AXIS_LEFTY) << -32768
                                  << int(Qt::Key_Up);
        QTest::newRow("stick down")
            << -1 << int(SDL_CONTROLLER_AXIS_LEFTY) << 32767 << int(Qt::Key_Down);
    }
    void aHeldDirectionRepeatsLikeAKeyAndIsReleasedOnce() {
        QFETCH(int, button);
        QFETCH(int, axis);
        QFETCH(int, lean);
        QFETCH(int, key);
        plugIn();
        // Hides the difference between button and stick rows; letting go of the stick means
        // putting its axis back to 0.
        const auto hold = [&](bool down) {
            if (button >= 0)
                pad->button(static_cast<SDL_GameControllerButton>(button), down);
            else
                pad->axis(static_cast<SDL_GameControllerAxis>(axis), down ? lean : 0);
        };
        hold(true);
        QTRY_VERIFY(keys.count(true) >= 4); // the press and some repeats
        hold(false);
        QTRY_COMPARE(keys.count(false), 1);
        // Gives a second release or a late repeat time to show up, which the checks below would
        // then catch.
        QTest::qWait(3 * input::Gamepad::kPollMs);
        const auto& log = keys.entries;
        QVERIFY(log.first().press && !log.first().autoRepeat);
        for (qsizetype i = 0; i < log.size(); ++i) {
            QCOMPARE(log[i].key, key);
            // Everything between the first and last entries must be a repeat. With four presses
            // and a release, entries 1 to 3 are checked here, and 0 and 4 outside the loop.
            if (i > 0 && i + 1 < log.size())
                QVERIFY(log[i].press && log[i].autoRepeat);
        }
        QVERIFY(!log.last().press && !log.last().autoRepeat); // the release comes last
    }

    void theStickTakesAClearLeanAndAClearReturn() {
        plugIn();
        pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 12000); // resting hands
        QTest::qWait(5 * input::Gamepad::kPollMs);
        QCOMPARE(keys.count(true), 0);
        // The press point lies above 12000 and no higher than 20000.
        pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
        QTRY_COMPARE(keys.count(true), 1);
        QCOMPARE(state().heroX, 84);
        // The same 12000 that pressed nothing before now keeps the key held. The release point is
        // lower than the press point, so a stick trembling around one value does not press and
        // release over and over.
        pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 12000); // still leaning
        QTest::qWait(5 * input::Gamepad::kPollMs);
        // Only releases are checked, since the held key may have repeated its press by now.
        QCOMPARE(keys.count(false), 0);
        pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 4000);
        QTRY_COMPARE(keys.count(false), 1);
        pad->axis(SDL_CONTROLLER_AXIS_LEFTX, -32768); // straight over to the other side
        QTRY_VERIFY(!keys.entries.isEmpty() && keys.entries.last().key == Qt::Key_Left);
    }

    void theDPadAndTheStickTogetherAreOneHeldKey() {
        plugIn();
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        QTRY_COMPARE(keys.count(true), 1);
        // The stick leans before the button is let go, with no event loop between, so no reading
        // finds the direction without a holder.
        pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        QTest::qWait(5 * input::Gamepad::kPollMs);
        QCOMPARE(keys.count(false), 0); // the stick still holds it
        pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        QTRY_COMPARE(keys.count(false), 1);
    }

    void unpluggingAControllerReleasesWhatItHeld() {
        plugIn();
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        QTRY_COMPARE(keys.count(true), 1);
        // The button is still down and is never set up again, so the release can come only from
        // the loss of the controller.
        pad->unplug();
        QTRY_COMPARE(keys.count(false), 1);
        QCOMPARE(keys.entries.last().key, int(Qt::Key_Left));
        QTRY_VERIFY(!program->gamepad.polling());
    }

    void aPausedGameStillSeesControllersComeAndGoAndStartEndsThePause() {
        form().session().setPaused(true);
        plugIn();
        pad->unplug(); // seen by the controllers' own reading, not the game's clock
        QTRY_COMPARE(program->gamepad.attached(), 0);
        // Controllers coming and going must not end the pause by themselves.
        QVERIFY(form().session().paused());
        plugIn();
        pad->button(SDL_CONTROLLER_BUTTON_START, true);
        QTRY_VERIFY(!form().session().paused());
    }

    void startRestartsTheGame() {
        plugIn();
        tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 3);
        QCOMPARE(state().heroX, 104);
        // tap() would not do here: it waits for a key press, and START sends none.
        pad->button(SDL_CONTROLLER_BUTTON_START, true);
        // The three steps first took the hero to 74 + 3 * 10 = 104, so arriving at the restart
        // position shows that the game began again.
        QTRY_COMPARE(state().heroX, walk::kRestartX);
        QCOMPARE(state().statusText,
                 std::string("Nie mogę się spóźnić, a nie jestem gotowy do pracy !"));
        QCOMPARE(keys.count(true), 3); // START is no key
    }
};

// Makes the application object and runs the private slots as tests, with init() and cleanup()
// around each one and around each data row.
QTEST_MAIN(GamepadTest)
#include "GamepadTest.moc"
