#include "ScreenTarget.h"

#include "ScreenPixels.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <sstream>

namespace mrkuz::test {

namespace {
// How long the window system may take to show the window at its size.
constexpr int kShowingMs = 20000;
// Posted events posting others: a widget's update inside the scaled view
// reaches the scene, then the view, then the window's painting.
constexpr int kPostedRounds = 3;
} // namespace

ScreenTarget::ScreenTarget(const std::function<void(ui::TMainForm&)>& size)
    : session_(cues(), boxes_, "SOUND/"), form_(session_), player_(form_) {
    session_.setOuterWidthForActivation(kUsualOuterWidth);
    form_.show();
    if (size)
        size(form_);
    // The window is ready once what it holds on the screen has the size of
    // the window painted anew: mapped, framed and at its size (in full
    // screen, once the window system has made it as large as the screen).
    const auto atItsSize = [this] {
        return !form_.fullScreenView() || (form_.isFullScreen() && form_.screen() &&
                                           form_.geometry() == form_.screen()->geometry());
    };
    const QDeadlineTimer deadline(kShowingMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        if (form_.windowHandle()->isExposed() && atItsSize() &&
            pixelsOnScreen(form_).size() == paintedAnew(form_).size()) {
            ready_ = true;
            break;
        }
        QThread::msleep(5);
    }
    if (ready_)
        check("the window was shown");
}

void ScreenTarget::play(const Event& event) {
    ++events_;
    player_.play(event);
    if (!ready_ || !difference_.empty())
        return;
    const std::string what =
        "event " + std::to_string(events_) + " (" + replay::describe(event) + ")";
    // While the event is handled the screen keeps what it showed, or, once
    // every change of the event is made, shows them all at once: never a
    // frame of part of them.
    const QImage during = pixelsOnScreen(form_);
    if (differingArea(during, lastScreen_)) {
        const QImage whole = paintedAnew(form_);
        if (const auto area = differingArea(during, whole))
            return fail("while " + what +
                            " was handled, before the event loop's turn, the screen "
                            "showed part of its changes",
                        *area, during, whole);
    }
    check(what);
}

void ScreenTarget::settle() {
    // The timers that are due tick, and the posted events are delivered,
    // those they post in turn included, before the loop would wait again
    // (an update in the scaled view goes from the widget to the scene to the
    // view before it is painted).
    QCoreApplication::processEvents();
    for (int round = 0; round < kPostedRounds; ++round)
        QCoreApplication::sendPostedEvents();
}

void ScreenTarget::check(const std::string& after) {
    settle();
    ++checks_;
    lastScreen_ = pixelsOnScreen(form_);
    const QImage anew = paintedAnew(form_);
    if (const auto area = differingArea(lastScreen_, anew))
        fail("after " + after + " the screen differs from the window painted anew", *area,
             lastScreen_, anew);
}

void ScreenTarget::fail(const std::string& what, const QRect& area, const QImage& screen,
                        const QImage& other) {
    const QString stem = QDir::temp().filePath(
        QStringLiteral("mrkuz-screen-%1-").arg(QCoreApplication::applicationPid()));
    screen.save(stem + QStringLiteral("on-screen.png"));
    other.save(stem + QStringLiteral("other.png"));
    std::ostringstream text;
    text << what << " in " << area.width() << "x" << area.height() << "+" << area.x() << "+"
         << area.y() << " (" << stem.toStdString() << "on-screen.png, other.png)";
    difference_ = text.str();
}

std::string firstScreenDifference(ScreenTarget& target, const std::string& script) {
    if (!target.ready())
        return "the window system did not show the window at its size";
    std::istringstream in(script);
    std::ostringstream out, err;
    if (replay::runScript(in, out, err, target) != 0)
        return "the script did not run: " + err.str();
    return target.firstDifference();
}

} // namespace mrkuz::test
