#include "Program.h"

#include "SoundDir.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>

namespace mrkuz {

namespace {
// The sound folder lies beside the real program file, wherever a link to it
// was started from.
std::string soundDir() {
    return soundDirFor(QCoreApplication::applicationFilePath().toStdString());
}

// Calls `then` at the player's first key press or click, once.
class FirstInput final : public QObject {
public:
    explicit FirstInput(std::function<void()> then) : then_(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (then_ && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                      type == QEvent::ShortcutOverride)) {
            QCoreApplication::instance()->removeEventFilter(this);
            const auto then = std::move(then_);
            then_ = nullptr;
            then();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
} // namespace

Program::Program() : windows(sound, errorBox, soundDir()) {}

void Program::start() {
    windows.MainForm.show();
    // The sound output (SDL and its drivers) is set up, on a thread of its
    // own, when the player first touches a key or the mouse: the first cue
    // comes with one, and a player who only looks costs no sound at all.
    // A cue asked for before that (the late ending) sets it up itself.
    firstInput_ = std::make_unique<FirstInput>([this] { sound.prepareOutput(); });
    // Qt's pool threads convert the pictures unpacked around the first
    // frame and then have nothing to do; they go after two seconds instead
    // of thirty, rather than each waking once more in the idle game.
    QThreadPool::globalInstance()->setExpiryTimeout(2000);
}

Program::~Program() = default;

} // namespace mrkuz
