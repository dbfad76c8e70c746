#include "Program.h"

#include "IdleWork.h"
#include "SoundDir.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace mrkuz {

namespace {
// The sound folder lies beside the real program file, wherever a link to it
// was started from.
std::string soundDir() {
    return soundDirFor(QCoreApplication::applicationFilePath().toStdString());
}

// Whether the window's title bar at `place` would be on one of the screens.
bool onAScreen(QPoint place) {
    const QRect titleBar(place, QSize(200, 20));
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* s) {
        return s->availableGeometry().intersects(titleBar);
    });
}
} // namespace

Program::Program() : windows(sound, errorBox, soundDir()) {
    // The sound menu's choice only changes what is heard, never which cues
    // are opened.
    auto& form = windows.MainForm;
    QObject::connect(&form, &ui::TMainForm::soundChanged, &form,
                     [this, &form] { sound.setVolume(form.muted() ? 0 : form.volumePercent()); });
    sound.setVolume(form.muted() ? 0 : form.volumePercent());
    QObject::connect(&gamepad, &input::Gamepad::startPressed, &form, &ui::TMainForm::Label1Click);
}

void Program::start() {
    windows.MainForm.show();
    ui::idle::later([this] { sound.prepareOutput(); });
    ui::idle::later([this] { gamepad.start(); });
}

void Program::keepSettings(const Options& options, const QString& file) {
    settingsFile_ = file;
    settings = loadSettings(file);
    ui::TMainForm& form = windows.MainForm;
    if (settings.windowPlace && onAScreen(*settings.windowPlace))
        form.restorePlace(*settings.windowPlace);
    form.setViewPercent(options.viewPercent.value_or(settings.viewPercent));
    form.setFullScreenView(options.fullScreen || settings.fullScreen);
    form.setVolumePercent(settings.volume);
    form.setMuted(options.mute || settings.muted);

    QObject::connect(&form, &ui::TMainForm::soundChanged, &form, [this] {
        settings.muted = windows.MainForm.muted();
        settings.volume = windows.MainForm.volumePercent();
        save();
    });

    QObject::connect(&form, &ui::TMainForm::viewChanged, &form, [this] {
        settings.viewPercent = windows.MainForm.viewPercent();
        settings.fullScreen = windows.MainForm.fullScreenView();
        save();
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &form, [this] {
        if (const auto place = windows.MainForm.movedPlace();
            place && place != settings.windowPlace) {
            settings.windowPlace = place;
            save();
        }
    });
}

void Program::save() {
    if (!settingsFile_.isEmpty())
        saveSettings(settings, settingsFile_);
}

} // namespace mrkuz
