#include "Program.h"

#include "IdleWork.h"
#include "KeptFile.h"
#include "Language.h"
#include "OpeningView.h"
#include "ProgramPages.h"
#include "SoundDir.h"
#include "ViewSizes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <utility>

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

Program::Program() : windows(sound, errorBox, soundDir()) {
    // The error box comes at the size the game is shown at.
    errorBox.setScale([this] { return windows.MainForm.viewScale(); });
    // The sound menu's choice only changes what is heard, never which cues
    // are opened.
    auto& form = windows.MainForm;
    QObject::connect(&form, &ui::TMainForm::soundChanged, &form,
                     [this, &form] { sound.setVolume(form.outputPercent()); });
    sound.setVolume(form.outputPercent());
    QObject::connect(&gamepad, &input::Gamepad::startPressed, &form, &ui::TMainForm::Label1Click);
    form.setGuidePlayer(guideSounds);
    // The sounds to walk by are read the first time the guide is turned on.
    const auto loadGuide = [this, &form] {
        if (form.audioGuide() && !guideLoaded_) {
            guideLoaded_ = true;
            sound.loadGuideSounds(soundDir());
        }
    };
    QObject::connect(&form, &ui::TMainForm::guideChanged, &form, loadGuide);
}

void Program::start() {
    windows.MainForm.show();
    // The sound output (SDL and its drivers) is set up, on a thread of its
    // own, when the player first touches a key or the mouse: the first cue
    // comes with one, and a player who only looks costs no sound at all.
    // A cue asked for before that (the late ending) sets it up itself.
    firstInput_ = std::make_unique<FirstInput>([this] { sound.prepareOutput(); });
    ui::idle::later([this] { gamepad.watch(); });
    // The start reads pictures where they lie in the program (the first
    // frame's, the window's icon, the dialogs' buttons), and the system maps
    // the pages round what is read with them, up to whole megabytes of the
    // program file. Once the window and its dialogs are built, all of those
    // go back: what is drawn later is mapped again as it is drawn.
    ui::idle::later([] { ui::programPages::giveBackAll(); });
    // Qt's pool threads convert the pictures unpacked around the first
    // frame and then have nothing to do; they go after two seconds instead
    // of thirty, rather than each waking once more in the idle game.
    // (Where threads are scarce, the pool keeps its threads for good: see
    // guardThreads().)
    if (QThreadPool::globalInstance()->expiryTimeout() >= 0)
        QThreadPool::globalInstance()->setExpiryTimeout(2000);
}

void Program::keepSettings(const Options& options, const QString& file) {
    keepSettings(options, loadSettings(file), file);
}

void Program::keepSettings(const Options& options, Settings kept, const QString& file) {
    settingsFile_ = file;
    settings = std::move(kept);
    ui::TMainForm& form = windows.MainForm;
    const QString code = options.language.value_or(settings.language);
    const ui::Language language = ui::languageCoded(code).value_or(ui::Language::Polish);
    if (!form.setLanguage(language)) {
        const QString why = form.translations().fault(language) == ui::Translations::Fault::Damaged
                                ? QStringLiteral("the %1 texts in %2 are damaged")
                                : QStringLiteral("cannot read the %1 texts from %2");
        std::fprintf(stderr, "mrkuz: %s; showing the Polish ones\n",
                     qPrintable(why.arg(code, form.translations().file(language))));
    }
    // A place on no screen (a monitor since unplugged) is forgotten.
    if (settings.windowPlace && !onAScreen(*settings.windowPlace)) {
        settings.windowPlace.reset();
        unsaved_ |= Setting::WindowPlace;
    }
    if (settings.windowPlace)
        form.restorePlace(*settings.windowPlace);
    // A size asked for on the command line that the screen cannot take is
    // told of, once, and so is a screen too small for the game itself (in
    // the logical pixels a scale factor leaves): when the window has opened,
    // at the size it shows then.
    if (options.viewPercent)
        QObject::connect(&form, &ui::TMainForm::viewShrunk, &form, [this](int asked, int) {
            if (!askedTooLarge_)
                askedTooLarge_ = asked;
        });
    QObject::connect(&form, &ui::TMainForm::openedAt, &form, [this, &form](int shown) {
        // (The window's real frame may have let the size asked for fit after all.)
        if (askedTooLarge_ && *askedTooLarge_ != shown) {
            std::fprintf(stderr, "mrkuz: --size %d does not fit the screen; showing %d %%\n",
                         *askedTooLarge_, shown);
            return;
        }
        if (askedTooLarge_ || shown >= kSmallestPercent || form.fullScreenView())
            return;
        QString screen;
        if (const QScreen* where = form.screen()) {
            screen =
                QStringLiteral(" (%1x%2").arg(where->size().width()).arg(where->size().height());
            if (where->devicePixelRatio() != 1.0)
                screen += QStringLiteral(" at scale %1").arg(where->devicePixelRatio());
            screen += QLatin1Char(')');
        }
        std::fprintf(stderr, "mrkuz: the game at 100 %% does not fit the screen%s; showing %d %%\n",
                     qPrintable(screen), shown);
    });
    const OpeningView view = openingView(options, settings);
    form.setViewPercent(view.percent);
    form.setFullScreenView(view.fullScreen);
    form.setVolumePercent(settings.volume);
    form.setMuted(options.mute || settings.muted);
    form.setAudioGuide(options.audioGuide || settings.audioGuide);
    form.setBeacon(settings.beacon);
    form.setTimeLimit(options.timeLimit.value_or(settings.timeLimit));
    if (form.audioGuide()) {
        guideLoaded_ = true;
        sound.loadGuideSounds(soundDir());
    }

    QObject::connect(&form, &ui::TMainForm::guideChanged, &form, [this] {
        change(Setting::AudioGuide, &Settings::audioGuide, windows.MainForm.audioGuide());
        change(Setting::Beacon, &Settings::beacon, windows.MainForm.beacon());
        save();
    });
    QObject::connect(&form, &ui::TMainForm::soundChanged, &form, [this] {
        change(Setting::Muted, &Settings::muted, windows.MainForm.muted());
        change(Setting::Volume, &Settings::volume, windows.MainForm.volumePercent());
        save();
    });
    QObject::connect(&form, &ui::TMainForm::timeLimitChanged, &form, [this] {
        change(Setting::TimeLimit, &Settings::timeLimit, windows.MainForm.timeLimit());
        save();
    });
    QObject::connect(&form, &ui::TMainForm::languageChanged, &form, [this] {
        change(Setting::Language, &Settings::language, ui::codeOf(windows.MainForm.language()));
        save();
    });
    QObject::connect(&form, &ui::TMainForm::viewChanged, &form, [this] {
        change(Setting::ViewSize, &Settings::viewPercent, windows.MainForm.viewChoice());
        change(Setting::FullScreen, &Settings::fullScreen, windows.MainForm.fullScreenView());
        save();
    });
    // The place is kept as soon as the player has put the window there, so
    // that a display that goes away cannot take it with it.
    const auto keepPlace = [this] {
        if (const auto place = windows.MainForm.movedPlace())
            change(Setting::WindowPlace, &Settings::windowPlace, place);
        save();
    };
    QObject::connect(&form, &ui::TMainForm::placeChanged, &form, keepPlace);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &form, keepPlace);

    // The results lie beside the settings; a game still going on as the
    // program ends is left unfinished.
    resultsFile_ = mrkuz::resultsFile(file);
    // Read once now: a damaged file is told of at the start, and what reading
    // and cleaning up first sets up in the toolkit is set up while no other
    // thread can hold the loader (a sound library that never finishes
    // loading would otherwise hang the last save as the game closes).
    if (!resultsFile_.isEmpty()) {
        removeStaleScratchFiles(resultsFile_);
        keptResults();
    }
    form.offerResults([this] { showResults(); });
    QObject::connect(&form, &ui::TMainForm::gameEnded, &form,
                     [this](Ending ending, int secondsLeft) { keepResult(ending, secondsLeft); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &form,
                     [this] { windows.MainForm.leaveGame(); });
}

void Program::tellResultsProblem(const QString& line) {
    if (resultsTold_.contains(line))
        return;
    resultsTold_ << line;
    std::fprintf(stderr, "mrkuz: %s\n", qPrintable(line));
}

void Program::keepResult(Ending ending, int secondsLeft) {
    if (resultsFile_.isEmpty())
        return;
    // Each time limit has a table of its own, and its times are the real
    // seconds left; with no limit there is no time left to beat.
    const int limit = windows.MainForm.timeLimit();
    const bool timed = limit != kNoTimeLimit;
    const int left = timed ? realSecondsOf(secondsLeft, limit) : 0;
    const AddedResult added = addResult({resultsTableOfLimit(limit), ending, left}, resultsFile_);
    if (!added.readProblem.isEmpty())
        tellResultsProblem(
            QStringLiteral("the results in %1 cannot be read (%2); starting them anew")
                .arg(resultsFile_, added.readProblem));
    if (!added.problem.isEmpty())
        tellResultsProblem(
            QStringLiteral("cannot save the results to %1 (%2)").arg(resultsFile_, added.problem));
    else if (added.record && ending == Ending::Won && timed)
        windows.MainForm.showRecord(left);
    if (resultsDialog_ && resultsDialog_->isVisible())
        resultsDialog_->showResults(keptResults(), resultsTableOfLimit(limit));
}

Results Program::keptResults() {
    ReadResults read = readResults(resultsFile_);
    if (!read.problem.isEmpty())
        tellResultsProblem(
            QStringLiteral("the results in %1 cannot be read (%2); starting them anew")
                .arg(resultsFile_, read.problem));
    return std::move(read.results);
}

void Program::showResults() {
    if (!resultsDialog_) {
        ui::TMainForm& form = windows.MainForm;
        resultsDialog_ = std::make_unique<ui::TResultsDialog>(&form);
        // At the size the game is shown at, as the other dialogs.
        resultsDialog_->setScaleSource([&form] { return form.viewScale(); });
        QObject::connect(&form, &ui::TMainForm::viewChanged, resultsDialog_.get(), [this] {
            if (resultsDialog_->isVisible())
                resultsDialog_->followScale();
        });
        QObject::connect(resultsDialog_.get(), &ui::TResultsDialog::clearConfirmed,
                         resultsDialog_.get(), [this] {
                             if (const QString problem = clearResults(resultsFile_);
                                 !problem.isEmpty())
                                 tellResultsProblem(QStringLiteral("cannot clear the results in "
                                                                   "%1 (%2)")
                                                        .arg(resultsFile_, problem));
                             resultsDialog_->showResults(
                                 keptResults(), resultsTableOfLimit(windows.MainForm.timeLimit()));
                         });
    }
    resultsDialog_->showResults(keptResults(), resultsTableOfLimit(windows.MainForm.timeLimit()));
    resultsDialog_->present();
}

void Program::save() {
    if (settingsFile_.isEmpty() || !unsaved_)
        return;
    const QString problem = saveSettings(settings, unsaved_, settingsFile_);
    if (problem.isEmpty()) {
        unsaved_ = {};
        failureTold_ = false; // a later failure is news again
    } else if (!std::exchange(failureTold_, true))
        std::fprintf(stderr,
                     "mrkuz: cannot save the settings to %s (%s); the game keeps them and tries "
                     "again at the next change and as it closes\n",
                     qPrintable(settingsFile_), qPrintable(problem));
}

Program::~Program() = default;

} // namespace mrkuz
