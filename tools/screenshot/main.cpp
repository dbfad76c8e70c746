// mrkuz-screenshot: plays a replay script in the real main window, without
// sound, and saves a picture of the window as it looks at the end.
//
//   mrkuz-screenshot OUT.png < script
#include "ErrorBox.h"
#include "Keys.h"
#include "MainForm.h"
#include "Script.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <iostream>
#include <string>

namespace {

class Silence final : public mrkuz::CuePlayer {
public:
    void open(std::string_view, mrkuz::Cue) override {}
    void play() override {}
};

class NoBox final : public mrkuz::ui::ErrorReporter {
public:
    void report(const QString& message) override { std::cerr << message.toStdString() << '\n'; }
};

void send(QWidget& to, QEvent::Type type, int virtualKey) {
    QKeyEvent event(type, mrkuz::ui::qtKeyOf(virtualKey), Qt::NoModifier);
    QCoreApplication::sendEvent(&to, &event);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: mrkuz-screenshot OUT.png < script\n";
        return 2;
    }
    Silence silence;
    NoBox noBox;
    mrkuz::ui::TMainForm form(silence, noBox, "SOUND/");
    form.show();
    QCoreApplication::processEvents();

    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        using namespace mrkuz::replay;
        const Parsed parsed = parseLine(line);
        if (!parsed.error.empty()) {
            std::cerr << "line " << number << ": " << parsed.error << '\n';
            return 2;
        }
        if (!parsed.command)
            continue;
        const Command& c = *parsed.command;
        if (auto* k = std::get_if<KeyDown>(&c))
            send(form, QEvent::KeyPress, k->key);
        else if (auto* k = std::get_if<KeyUp>(&c))
            send(form, QEvent::KeyRelease, k->key);
        else if (std::holds_alternative<Use>(c))
            form.UseClick();
        else if (std::holds_alternative<Start>(c))
            form.Label1Click();
        else if (std::holds_alternative<ClockTick>(c))
            form.Timer1Timer();
        else if (std::holds_alternative<WalkTick>(c) && form.walkingTimer().isActive())
            form.TimerFazyTimer();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
