#pragma once

#include "ErrorBox.h"
#include "Game.h"
#include "Pictures.h"
#include "SoundControl.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace mrkuz::ui {

class SceneView;
class SpokenStatus;
class StatusPanel;

// The main window `MainForm`. It owns no rules: every event goes to the game
// and the window then shows what the game's state has become.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(CuePlayer& sound, ErrorReporter& errors, std::string soundDir,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    const Game& game() const { return game_; }
    Game& game() { return game_; }

    // The help menu items show these dialogs; they are created after the
    // main window.
    void setDialogs(std::function<void()> showDescription, std::function<void()> showAbout);

    SceneView* scene() const { return scene_; }
    StatusPanel* statusBar() const { return panel1_; }
    SpokenStatus& spoken() const { return *spoken_; }
    QMenu* popupMenu() const { return popupMenu1_; }
    QAction* useAction() const { return use_; }
    const QTimer& walkingTimer() const { return timerFazy_; }
    const QTimer& clock() const { return timer1_; }

    // What one of the window's picture controls shows.
    ShownControl shownControl(Obj obj) const;

    // The outer width that activations take, in place of the window's own
    // frame width (which a script cannot choose); nothing: the real one.
    void setOuterWidthForActivation(std::optional<int> width) { outerWidthOverride_ = width; }

    // The player's sound choice (menu "Dźwięk" and "Głośność"); the cue
    // player follows soundChanged().
    void setMuted(bool muted) { soundControl_.setMuted(muted); }
    bool muted() const { return soundControl_.muted(); }
    void setVolumePercent(int percent) { soundControl_.setVolumePercent(percent); }
    int volumePercent() const { return soundControl_.volumePercent(); }

    // Handlers of the menus, the START label and the timers.
    void Label1Click();
    void UseClick();
    void Zakocz2Click();
    void Pomoc2Click();
    void Oprogramie1Click();
    void Timer1Timer();
    void TimerFazyTimer();

signals:
    void soundChanged();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void preparePictures();
    template <class Handler> void handle(Handler&& handler);
    void mirror();
    void report(const QString& message);
    void activate();
    int outerWidth() const;

    Game game_;
    GameState mirrored_;
    ErrorReporter& errors_;
    bool errorBoxOpen_ = false;
    bool catchingUp_ = false;
    int ticksWhileBoxOpen_ = 0;
    bool shownOnce_ = false;
    std::optional<int> outerWidthOverride_;
    PictureStore pictures_;
    SceneView* scene_;
    StatusPanel* panel1_;
    std::unique_ptr<SpokenStatus> spoken_;
    QMenu* popupMenu1_ = nullptr;
    QAction* use_ = nullptr;
    QTimer timerFazy_;
    QTimer timer1_;
    SoundControl soundControl_;
    std::function<void()> showDescription_;
    std::function<void()> showAbout_;
};

} // namespace mrkuz::ui
