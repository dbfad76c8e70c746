// No sound card and no sound server: the game plays a whole game in its
// real window with the real cue files and the real player, silently, and no
// error box comes. Run once with SDL's own choice of driver and once with
// each of the usual drivers named, none of which has anything to play on
// here.
#include "ErrorBox.h"
#include "EventPlayer.h"
#include "Events.h"
#include "GameWindows.h"
#include "RecordingReporter.h"
#include "SdlCuePlayer.h"

#include <QtTest>
#include <cstdio>
#include <fstream>
#include <sstream>

using namespace mrkuz;

namespace {} // namespace

class NoSoundDevice : public QObject {
    Q_OBJECT
private slots:
    void aWholeGamePlaysSilentlyWithoutAnErrorBox() {
        std::ifstream in(MRKUZ_REPLAY_SCRIPTS "/playthrough.txt");
        std::stringstream script;
        script << in.rdbuf();
        const auto commands = robust::commandsOfScript(script.str());
        QVERIFY(!commands.empty());

        SdlCuePlayer sound;
        std::printf("audio driver: \"%s\" (SDL_AUDIODRIVER %s)\n", sound.driver().c_str(),
                    std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "unset");
        test::RecordingReporter errors;
        ui::GameWindows windows(sound, errors, MRKUZ_SOUND_DIR "/");
        ui::TMainForm& form = windows.MainForm;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ui::EventPlayer player(form);
        for (const robust::Command& c : commands) {
            if (const auto* e = std::get_if<Event>(&c))
                player.play(*e);
            QCoreApplication::processEvents();
        }

        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
        const GameState& s = form.session().game().state();
        QCOMPARE(s.QuestStage, 14);
        QVERIFY(s.isShown(Obj::ImageKoniec));
        QVERIFY(QString::fromStdString(s.statusText).startsWith(QStringLiteral("Gratuluję")));
    }
};

QTEST_MAIN(NoSoundDevice)
#include "NoSoundDeviceTest.moc"
