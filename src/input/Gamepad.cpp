/*
 * Turns SDL's controller events into Qt key events. watch() or a device change leads to start(),
 * which tries again through loadWait_ until SDL is loaded; from then on update() empties SDL's
 * queue and passes the events to add(), remove(), button() and axis(). Directions and A go on to
 * hold(), which records in held_ who holds a key and calls sendKey() when the first holder arrives
 * or the last one leaves. repeatHeldKeys() adds the repeats at the end of an update, so they
 * depend on the poll timer running.
 */
#include "Gamepad.h"

#include "InputDeviceWatch.h"
#include "SdlLibrary.h"
#include "SdlSubsystems.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>
#include <SDL.h>
#include <algorithm>
#include <vector>

namespace mrkuz::input {

namespace {

int keyOfButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Qt::Key_Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Qt::Key_Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Qt::Key_Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Qt::Key_Down;
    case SDL_CONTROLLER_BUTTON_A:
        return Qt::Key_Space;
    default:
        // Zero tells button() to ignore the button. Start also ends up here, but button() deals
        // with it before asking.
        return 0;
    }
}

// The widget a key typed now would reach: an open menu, else the focus.
QWidget* keyboardTarget() {
    // An open popup takes the keyboard in Qt, so it comes before the ordinary focus.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    // Null when none of the program's windows is active; sendKey() then drops the event.
    return QApplication::activeWindow();
}

} // namespace

bool Gamepad::controllerInDevices(const QString& byIdFolder) {
    const QDir folder(byIdFolder);
    // QDir::System is needed because the entries lead to device nodes, which are not regular
    // files. A folder that does not exist gives an empty list and so false.
    const QStringList joysticks =
        folder.entryList({QStringLiteral("*-joystick")}, QDir::Files | QDir::System);
    return !joysticks.isEmpty();
}

namespace {
// How long after a change of the system's devices SDL is asked again, and
// how often it is looked at while it loads.
constexpr int kLookAgainMs = 500;
constexpr int kLoadWaitMs = 50;
} // namespace

// Only sets the timers up; none of them runs until watch(), devicesChanged() or start() is called.
Gamepad::Gamepad(QObject* parent, Presence present, QString devicesFolder)
    : QObject(parent), present_(std::move(present)), devicesFolder_(std::move(devicesFolder)) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &Gamepad::update);
    lookAgain_.setSingleShot(true);
    lookAgain_.setInterval(kLookAgainMs);
    connect(&lookAgain_, &QTimer::timeout, this, &Gamepad::update);
    loadWait_.setSingleShot(true);
    loadWait_.setInterval(kLoadWaitMs);
    connect(&loadWait_, &QTimer::timeout, this, [this] { start(); });
    // hold() and repeatHeldKeys() both measure on this clock, so their times can be compared.
    clock_.start();
}

// Controllers are opened only after a successful start, so otherwise there is nothing to close.
// They are closed before the subsystem they belong to is stopped.
Gamepad::~Gamepad() {
    if (!started_)
        return;
    for (auto& [id, controller] : controllers_)
        sdl_->GameControllerClose(controller);
    sdl::stopSubsystem(*sdl_, sdl::Subsystem::GameControllers);
}

void Gamepad::watch() {
    if (watching_)
        return;
    watching_ = true;
    watch_ = std::make_unique<InputDeviceWatch>(devicesFolder_);
    connect(watch_.get(), &InputDeviceWatch::changed, this, &Gamepad::devicesChanged);
    if (present_())
        start();
}

void Gamepad::devicesChanged() {
    if (!started_) {
        if (present_())
            start();
        // start() has already run update() if it succeeded, and without SDL there is nothing to
        // read.
        return;
    }
    update();
    // Starting a running single-shot timer sets it back, so a burst of changes ends in one later
    // look.
    lookAgain_.start();
}

bool Gamepad::start() {
    if (started_)
        return true;
    if (failed_)
        return false;
    // SDL comes now, not with the program (the loader also keeps Ctrl-C and
    // friends the program's own), and never on the window's thread.
    sdl_ = sdl::apiWithin(std::chrono::milliseconds(0));
    if (sdl_ == nullptr) {
        // Null has two meanings: SDL is still loading, which is worth another try, or loading has
        // ended without a usable SDL, which is final.
        if (sdl::loaded())
            failed_ = true;
        else
            loadWait_.start();
        return false;
    }
    if (!sdl::startSubsystem(*sdl_, sdl::Subsystem::GameControllers)) {
        failed_ = true;
        return false;
    }
    // Must be set before the call of update(), which does nothing until it is.
    started_ = true;
    // SDL announces the controllers already plugged in as added ones.
    update();
    return true;
}

void Gamepad::update() {
    if (!started_)
        return;
    sdl_->PumpEvents();
    std::vector<SDL_Event> events(16);
    for (;;) {
        // SDL_GETEVENT takes the events off the queue, and the type range limits this to
        // controller events.
        const int n = sdl_->PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT,
                                       SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[static_cast<std::size_t>(i)];
            switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED:
                // For an added controller `which` is a device index; in the other events it is the
                // instance id that keys controllers_.
                add(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                remove(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                axis(e.caxis.which, e.caxis.axis, e.caxis.value);
                break;
            default:
                break;
            }
        }
        // A full batch of 16 may have more behind it. A shorter one means the queue is drained,
        // and a negative count, SDL's error result, also ends the loop.
        if (n < static_cast<int>(events.size()))
            break;
    }
    // Nothing else of SDL's is wanted here (the joystick view of the same
    // controllers, audio devices coming and going): drop it.
    sdl_->FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
    repeatHeldKeys();
    // With no controller left the polling stops; a later devicesChanged() calls update(), which
    // starts it again once one is added.
    if (controllers_.empty())
        poll_.stop();
    else if (!poll_.isActive())
        poll_.start();
}

void Gamepad::add(int deviceIndex) {
    SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return;
    // The instance id stays with a controller while it is attached, whereas device indexes shift
    // as others come and go.
    const int id = sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(controller));
    if (controllers_.count(id) != 0) { // announced twice: keep the first
        // SDL counts the opens of a controller, so this close only balances the second open and
        // the first stays valid.
        sdl_->GameControllerClose(controller);
        return;
    }
    controllers_[id] = controller;
}

// The held keys are walked on a copy, because hold() erases from held_ and from its holder sets
// along the way.
void Gamepad::remove(int instanceId) {
    const auto found = controllers_.find(instanceId);
    if (found == controllers_.end())
        return;
    // Whatever it held is let go, as a key is when it is released.
    for (auto& [key, held] : std::map<int, Held>(held_))
        for (const Holder& holder : held.by)
            if (holder.first == instanceId)
                hold(key, holder, false);
    sdl_->GameControllerClose(found->second);
    controllers_.erase(found);
}

void Gamepad::button(int instanceId, int button, bool down) {
    if (controllers_.count(instanceId) == 0)
        return;
    // Start bypasses the keys: it emits a signal on the press, has no repeat and ignores the
    // release.
    if (button == SDL_CONTROLLER_BUTTON_START) {
        if (down)
            emit startPressed();
        return;
    }
    const int key = keyOfButton(button);
    if (key == 0)
        return;
    // The D-pad and the stick count as separate holders, so letting go of one does not release an
    // arrow the other still holds.
    const Source source = key == Qt::Key_Space ? Source::Button : Source::DPad;
    hold(key, {instanceId, source}, down);
}

void Gamepad::axis(int instanceId, int axis, int value) {
    if (controllers_.count(instanceId) == 0)
        return;
    int minus = 0;
    int plus = 0;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        minus = Qt::Key_Left;
        plus = Qt::Key_Right;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) { // SDL's y grows downwards
        minus = Qt::Key_Up;
        plus = Qt::Key_Down;
    } else {
        return;
    }
    const Holder holder{instanceId, Source::Stick};
    // Asks about this stick only; the same key held by a D-pad or by another controller does not
    // count.
    const auto holding = [&](int key) {
        const auto found = held_.find(key);
        return found != held_.end() && found->second.by.count(holder) != 0;
    };
    // Two thresholds keep a trembling stick from flickering. With -17000 Left is pressed, at -9000
    // it stays held, and at -7000, below kStickRelease, it is let go. A lean that only reaches
    // 9000 from rest presses nothing.
    const auto lean = [&](int key, bool towards, int amount) {
        if (!holding(key) && towards && amount >= kStickPress)
            hold(key, holder, true);
        else if (holding(key) && (!towards || amount < kStickRelease))
            hold(key, holder, false);
    };
    // Minus goes first, so a jump from -20000 to 20000 releases Left before it presses Right.
    // Negating is done in int, where even -32768 fits.
    lean(minus, value < 0, -value);
    lean(plus, value > 0, value);
}

void Gamepad::hold(int qtKey, Holder holder, bool down) {
    // A reference into the map, not to be used after the erase below.
    Held& held = held_[qtKey];
    const bool wasHeld = !held.by.empty();
    if (down)
        held.by.insert(holder);
    else
        held.by.erase(holder);
    if (!wasHeld && !held.by.empty()) {
        // Only the first holder sets the delay; a second one joining does not restart it.
        held.nextRepeatMs = clock_.elapsed() + kRepeatDelayMs;
        sendKey(qtKey, true, false);
    } else if (wasHeld && held.by.empty()) {
        held_.erase(qtKey);
        sendKey(qtKey, false, false);
    }
}

void Gamepad::repeatHeldKeys() {
    const qint64 now = clock_.elapsed();
    for (auto& [key, held] : held_) {
        if (now < held.nextRepeatMs)
            continue;
        // One repeat a tick at most: a late tick does not make up for lost time.
        held.nextRepeatMs = std::max(held.nextRepeatMs, now - kPollMs) + kRepeatIntervalMs;
        sendKey(key, true, true);
    }
}

void Gamepad::sendKey(int qtKey, bool press, bool autoRepeat) {
    // Looked up afresh for each event, so repeats follow the focus when it moves.
    QWidget* target = keyboardTarget();
    if (target == nullptr)
        return;
    // Space carries its character as a typed one would; arrow keys have no text.
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier,
                    qtKey == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
    // Delivered synchronously, which is why the event can live on the stack.
    QApplication::sendEvent(target, &event);
}

} // namespace mrkuz::input
