#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

struct _SDL_GameController;

namespace mrkuz::sdl {
struct Api;
}

namespace mrkuz::input {

class InputDeviceWatch;

// Game controllers, through SDL's game controller API, played as the
// keyboard is: the D-pad and the left stick are the arrow keys, A (the south
// button) is Space and Start is START. Each press of a direction or of A
// becomes a key press sent to whichever of the program's windows has the
// keyboard focus, repeated while held at a keyboard's rate, and its release
// one key release; so the windows and the rules see nothing they would not
// see from the keys.
//
// Controllers can come and go while the program runs. With none attached it
// costs nothing: it looks for one only when the system's input devices
// change (a watch on /dev/input, see InputDeviceWatch); only while one is
// attached does it read the controllers, at kPollMs. These timers are its
// own: a paused game stops its clock, not the controllers (START ends the
// pause). SDL itself (some thirty libraries) is loaded only once a
// controller is there, and on a thread of its own: the window never waits
// for it; its game controller subsystem is started and stopped through
// src/sdl/SdlSubsystems, as the sound's audio is.
class Gamepad : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMs = 20;
    // Like a keyboard's auto-repeat: the first repeat after kRepeatDelayMs,
    // then one every kRepeatIntervalMs.
    static constexpr int kRepeatDelayMs = 500;
    static constexpr int kRepeatIntervalMs = 40;
    // How far the stick must lean to count as a direction, and how far back
    // it must come to let go of it.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 8000;

    // Whether a game controller is plugged in, as far as the system's input
    // devices tell (udev names them "...-joystick" in /dev/input/by-id).
    using Presence = std::function<bool()>;
    static bool controllerInDevices(const QString& byIdFolder = QStringLiteral("/dev/input/by-id"));

    explicit Gamepad(
        QObject* parent = nullptr, Presence present = [] { return controllerInDevices(); },
        QString devicesFolder = QStringLiteral("/dev/input"));
    ~Gamepad() override;

    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Starts at once, or when the system's input devices next change, if a
    // controller is present. The program calls it after its first frame.
    void watch();

    // The system's input devices changed (the watch calls it): a
    // controller may have come or gone.
    void devicesChanged();

    // Brings up SDL's game controller support and takes the controllers
    // already plugged in. Costs a few milliseconds once SDL is loaded; until
    // then it has SDL loaded and tries again shortly. Later calls do
    // nothing. False while it has not started (for good when SDL could not
    // bring it up: the program then simply has no controllers).
    bool start();
    bool started() const { return started_; }

    // How many controllers are attached, and whether they are being read.
    int attached() const { return static_cast<int>(controllers_.size()); }
    bool polling() const { return poll_.isActive(); }

    // Reads what SDL has seen since the last time: new and removed
    // controllers, presses and releases. The timers call it.
    void update();

signals:
    // The Start button was pressed.
    void startPressed();

private:
    // Where a held key comes from: a controller, and its D-pad or its stick.
    enum class Source { DPad, Stick, Button };
    using Holder = std::pair<int, Source>;
    struct Held {
        std::set<Holder> by;
        qint64 nextRepeatMs = 0;
    };

    void add(int deviceIndex);
    void remove(int instanceId);
    void button(int instanceId, int button, bool down);
    void axis(int instanceId, int axis, int value);
    void hold(int qtKey, Holder holder, bool down);
    void repeatHeldKeys();
    void sendKey(int qtKey, bool press, bool autoRepeat);

    Presence present_;
    QString devicesFolder_;
    std::unique_ptr<InputDeviceWatch> watch_;
    // SDL's own view of the devices may come a moment after the system's:
    // it is looked at again a little later.
    QTimer lookAgain_;
    QTimer loadWait_; // while SDL is loading
    bool watching_ = false;
    const sdl::Api* sdl_ = nullptr; // once started
    bool started_ = false;
    bool failed_ = false; // SDL could not bring controllers up
    QTimer poll_;
    QElapsedTimer clock_;
    std::map<int, _SDL_GameController*> controllers_; // by SDL instance id
    std::map<int, Held> held_;                        // by Qt key
};

} // namespace mrkuz::input
