#pragma once

#include "AudioGuide.h"
#include "CommandLine.h"
#include "ErrorBox.h"
#include "GameWindows.h"
#include "Gamepad.h"
#include "Results.h"
#include "ResultsDialog.h"
#include "SdlCuePlayer.h"
#include "Settings.h"

#include <QObject>
#include <memory>
#include <optional>

namespace mrkuz {

// Everything the running game is made of: its sound channel, its error box
// and its windows, set up as the program starts. `mrkuz` and its start-up
// benchmark both run exactly this.
struct Program {
    Program();
    ~Program();
    // Shows the main window; the rest follows once it is on the screen.
    void start();

    // Takes the player's kept settings and the command line's choices (which
    // win for this run), and keeps what the player changes from now on.
    // Without it the program neither reads nor writes any settings.
    void keepSettings(const Options& options, const QString& file = settingsFile());
    // The same with the settings already read from `file`.
    void keepSettings(const Options& options, Settings kept, const QString& file);

    // The sound menu's choice (kept with the other settings once
    // keepSettings() has run).
    bool muted() const { return windows.MainForm.muted(); }
    void setMuted(bool muted) { windows.MainForm.setMuted(muted); }
    int volume() const { return windows.MainForm.volumePercent(); }
    void setVolume(int volume) { windows.MainForm.setVolumePercent(volume); }

    SdlCuePlayer sound;
    // The sounds to walk by, played over the cues by the same output.
    struct GuideSounds final : ui::GuidePlayer {
        explicit GuideSounds(SdlCuePlayer& sound) : sound(sound) {}
        void play(GuideSound which, double pan, double rate) override {
            sound.playGuide(which, pan, rate);
        }
        SdlCuePlayer& sound;
    } guideSounds{sound};
    ui::MessageBoxReporter errorBox;
    ui::GameWindows windows;
    // Looks for controllers when the system's input devices change.
    input::Gamepad gamepad;
    Settings settings;

    // The kept results: empty when the program keeps none.
    const QString& resultsFile() const { return resultsFile_; }
    // "Wyniki", once it has been opened.
    ui::TResultsDialog* resultsDialog() const { return resultsDialog_.get(); }

private:
    // Takes the player's new choice of one setting, to be saved.
    template <class T> void change(Setting which, T Settings::*member, T value) {
        if (settings.*member == value)
            return;
        settings.*member = std::move(value);
        unsaved_ |= which;
    }
    // Writes what this copy of the game changed since its last save over
    // what the file holds now. Settings that cannot be written are told of
    // once on the standard error; they are kept and written by the next
    // save, as the game closes at the latest.
    void save();
    // Adds the game that has just ended to the kept results, and shows a new
    // record on the end screen.
    void keepResult(Ending ending, int secondsLeft);
    void showResults();
    // The results read now; a file that cannot be read is told of once.
    Results keptResults();
    void tellResultsProblem(const QString& line);

    QString settingsFile_;
    ChangedSettings unsaved_;  // changed here and not yet in the file
    bool failureTold_ = false; // the last save failed and the player has been told
    bool guideLoaded_ = false;
    std::optional<int> askedTooLarge_; // the size --size asked for, too large for the screen
    std::unique_ptr<QObject> firstInput_;
    QString resultsFile_;
    QStringList resultsTold_; // what has been told of the results file
    std::unique_ptr<ui::TResultsDialog> resultsDialog_;
};

} // namespace mrkuz
