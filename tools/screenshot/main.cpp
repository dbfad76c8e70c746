// mrkuz-screenshot: plays a replay script in the real main window, without
// sound, and saves a picture of the window as it looks at the end: the
// pixels the window has put on the screen once the event loop has run (on
// the offscreen platform its backing store), not the window painted anew.
//
//   mrkuz-screenshot OUT.png < script
#include "ErrorBox.h"
#include "EventPlayer.h"
#include "MainForm.h"
#include "RecordingCuePlayer.h"
#include "Script.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <iostream>
#include <string>

namespace {

class NoBox final : public mrkuz::ui::ErrorReporter {
public:
    void report(const QString& message) override { std::cerr << message.toStdString() << '\n'; }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: mrkuz-screenshot OUT.png < script\n";
        return 2;
    }
    mrkuz::test::RecordingCuePlayer sound;
    NoBox noBox;
    mrkuz::ui::GameSession session(sound, noBox, "SOUND/");
    mrkuz::ui::TMainForm form(session);
    form.show();
    for (QDeadlineTimer shown(5000); !form.windowHandle()->isExposed() && !shown.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!form.windowHandle()->isExposed()) {
        std::cerr << "the window was not shown\n";
        return 1;
    }

    // Events go to the window and its session as the player and the timers
    // would send them;
    // the driver's own commands mean nothing here (the sound is silent).
    mrkuz::ui::EventPlayer player(form);
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        const mrkuz::replay::Parsed parsed = mrkuz::replay::parseLine(line);
        if (!parsed.error.empty()) {
            std::cerr << "line " << number << ": " << parsed.error << '\n';
            return 2;
        }
        if (!parsed.command)
            continue;
        if (const auto* event = std::get_if<mrkuz::Event>(&*parsed.command))
            player.play(*event);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QScreen* screen = form.screen();
    if (!screen || !screen->grabWindow(form.winId()).save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
