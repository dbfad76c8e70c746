#pragma once

#include "EndingWatch.h"
#include "Event.h"
#include "GameSession.h"
#include "Language.h"
#include "Pictures.h"
#include "SoundControl.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;

class QTimer;

namespace mrkuz::ui {

class AudioGuide;
class ClientView;
class GuidePlayer;
class KeysDialog;
class FullScreenMenus;
class OpeningRemark;
class PauseOverlay;
class PointerHider;
class SceneView;
class SpokenStatus;
class StatusPanel;

// The main window `MainForm`: a view of one game session. It owns no rules,
// neither of the game's timers and no pause: it turns the player's input into
// events for the session and shows what the session says has changed.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(GameSession& session, QWidget* parent = nullptr);
    ~TMainForm() override;

    GameSession& session() const { return session_; }

    // The help menu items show these dialogs; they are created after the
    // main window.
    void setDialogs(std::function<void()> showDescription, std::function<void()> showAbout);

    SceneView* scene() const { return scene_; }
    StatusPanel* statusBar() const { return panel1_; }
    SpokenStatus& spoken() const { return *spoken_; }
    QMenu* popupMenu() const { return popupMenu1_; }
    QAction* useAction() const { return use_; }

    // What one of the window's picture controls shows.
    ShownControl shownControl(Obj obj) const;

    // The player's sound choice (menu "Dźwięk" and "Głośność"); the cue
    // player follows soundChanged().
    void setMuted(bool muted) { soundControl_.setMuted(muted); }
    bool muted() const { return soundControl_.muted(); }
    void setVolumePercent(int percent) { soundControl_.setVolumePercent(percent); }
    int volumePercent() const { return soundControl_.volumePercent(); }
    int outputPercent() const { return soundControl_.outputPercent(); }

    // The sounds to walk by (menu "Dźwięki orientacyjne") and the goal's
    // beacon ("Sygnał celu"), both off unless asked for; `player` plays them.
    void setGuidePlayer(GuidePlayer& player);
    void setAudioGuide(bool on);
    bool audioGuide() const { return audioGuideAction_->isChecked(); }
    void setBeacon(bool on);
    bool beacon() const { return beaconAction_->isChecked(); }

    // Handlers of the menus and the START label.
    void Label1Click();
    void UseClick();
    void Zakocz2Click();
    void Pomoc2Click();
    void Oprogramie1Click();
    // "Klawisze": the keys of the window.
    void showKeys();

    // Offers "Wyniki" in the Gra menu (Ctrl+R), which calls `show`. Only a
    // program that keeps the results offers them.
    void offerResults(std::function<void()> show);
    // The program ends: a game begun and not ended is said to be left
    // unfinished (gameEnded()).
    void leaveGame();
    // Shows and says the new record of the game that has just been won, after
    // its own remark and ending; called from a slot of gameEnded().
    void showRecord(int secondsLeft);

    // The size the game is shown at, in percent of its own (one of
    // kStepPercents, or kLargestView for the largest window that fits the
    // screen's free area), and whether it fills the screen instead. The
    // game's coordinates, its rules and what it sees of the window stay
    // those of 100 % whatever the size. A size too large for the screen is
    // not taken: the largest that fits below it is, and the window always
    // lies wholly inside the screen's free area, its frame included. On a
    // screen too small for 100 % that is the largest size that fits, below
    // 100 % (down to kLeastFittingPercent).
    void setViewPercent(int percent);
    // The size shown now, in percent.
    int viewPercent() const { return viewPercent_; }
    // The size the player chose (kLargestView for "Największy").
    int viewChoice() const { return askedPercent_; }
    void setFullScreenView(bool on);
    bool fullScreenView() const { return fullScreen_; }
    // Whether the window at `percent` fits the screen's free area.
    bool viewFits(int percent) const;
    // The largest size, in percent, at which the window fits the screen.
    int largestFittingPercent() const;
    // How many screen pixels a pixel of the game takes now.
    qreal viewScale() const;
    // Whether the pointer is hidden (in full screen, after a moment without
    // movement).
    bool pointerHidden() const;

    // The language of the window's texts, the remarks included (Widok,
    // "Język / Language"). The game itself goes on as it was. False when the
    // language's translation cannot be read or is damaged: the texts stay as
    // they were, and translations() tells which file and why.
    bool setLanguage(Language language);
    Language language() const { return translations_.current(); }
    const Translations& translations() const { return translations_; }

    // What shows the session's pause.
    PauseOverlay* pauseOverlay() const { return pauseOverlay_; }

    // Opens the context menu at the hero, as the Menu key does.
    void openContextMenuAtHero();

    // How long a game may last (Gra > Czas; kTimeLimits).
    void setTimeLimit(int seconds);
    int timeLimit() const { return session_.timeLimit(); }

    // Where the player has moved the window to, if they have.
    std::optional<QPoint> movedPlace() const;
    // Puts the window at a place the player had chosen before.
    void restorePlace(QPoint place);
    // Shows the window in front of the others, out of the task bar if it
    // was minimised (a second start of the game asks for it). On Wayland
    // the compositor may ask for the `activationToken` the start was given.
    void bringForward(const QByteArray& activationToken);

signals:
    // The player chose another size or went into or out of full screen.
    void viewChanged();
    void soundChanged();
    // The player chose another language.
    void languageChanged();
    // The player turned the sounds to walk by or the beacon on or off.
    void guideChanged();
    // The player chose another time limit.
    void timeLimitChanged();
    // The size the player asked for does not fit the screen: `shown` is
    // shown instead.
    void viewShrunk(int asked, int shown);
    // The player has moved the window, and it has stayed there a moment.
    void placeChanged();
    // The window has opened at its size, its frame known (or, with no
    // window manager, a little after it was shown): `shown` is the size, in
    // percent, it shows the game at (below 100 % on a screen too small for
    // the game itself). Said once.
    void openedAt(int shown);
    // A game has ended (`secondsLeft` on the clock), or was left unfinished.
    // Said before the change that ended it is shown.
    void gameEnded(mrkuz::Ending ending, int secondsLeft);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void showChange(const GameState& before, const GameState& now, const Event* cause);
    void showPause(bool on);
    void prepareViewsAndKeys();
    void buildViewMenu();
    void buildLanguageMenu(QMenu* view);
    void showCaptions();
    void showTexts();
    void showView();
    void showViewScale(qreal scale);
    void choosePercent(int percent);
    void stepPercent(int direction);
    std::optional<int> nextPercent(int direction) const;
    int fittingPercent(int asked) const;
    void refit();
    QMargins frameNow() const;
    void keepOnScreen();
    static bool onWayland();
    void holdSize(QSize size);
    void placeAfterFrame();
    void settlePlace();
    void settleOpening();
    bool takeViewKey(const QKeyEvent& event);
    bool takeFullScreenKey(const QKeyEvent& event);
    void offerFittingSizes();
    int outerWidthAtFullSize() const;
    // Opens the context menu at a point of `inside` (the client or a widget
    // in it).
    void openContextMenuAt(const QWidget& inside, QPointF at);
    // Tells the screen reader what a choice of the player did.
    void tell(const QString& what);
    void buildGuideMenu(QMenu* menu);
    void buildTimeMenu(QMenu* menu);
    void showGuide();

    GameSession& session_;
    bool shownOnce_ = false;
    std::unique_ptr<OpeningRemark> openingRemark_;
    SceneView* scene_;
    StatusPanel* panel1_;
    std::unique_ptr<SpokenStatus> spoken_;
    // The menus and their items, built once (their object names are those of
    // the game's own window, which tests and screen readers may look for).
    QMenu* gra1_ = nullptr;
    QMenu* pomoc1_ = nullptr;
    QMenu* popupMenu1_ = nullptr;
    QAction* start1_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* help_ = nullptr;
    QAction* use_ = nullptr;
    FullScreenMenus* menus_ = nullptr;
    SoundControl soundControl_;
    std::unique_ptr<AudioGuide> guide_;
    QAction* audioGuideAction_ = nullptr;
    QAction* beaconAction_ = nullptr;
    QActionGroup* timeLimits_ = nullptr;
    std::function<void()> showDescription_;
    std::function<void()> showAbout_;
    std::function<void()> showResults_;
    EndingWatch endings_;
    bool showingChange_ = false;
    QAction* results_ = nullptr;

    QWidget* client_ = nullptr;
    ClientView* view_ = nullptr;
    int viewPercent_ = 100;
    int askedPercent_ = 100;
    bool fullScreen_ = false;
    bool altAlone_ = false;
    mutable int windowFrameWidth_ = 0;
    // The frame the window system puts round the window, as last seen (a
    // usual one until the window has had its frame).
    mutable QMargins knownFrame_;
    bool frameSeen_ = false;
    bool openingSettled_ = false;
    PointerHider* pointer_ = nullptr;
    KeysDialog* keysDialog_ = nullptr;
    QAction* larger_ = nullptr;
    QAction* smaller_ = nullptr;
    QActionGroup* sizes_ = nullptr;
    QAction* actualSize_ = nullptr; // 100 %
    QAction* fullScreenAction_ = nullptr;
    Translations translations_;
    QActionGroup* languages_ = nullptr;
    QAction* pauseAction_ = nullptr;
    PauseOverlay* pauseOverlay_ = nullptr;
    QPoint askedPlace_;
    std::optional<QPoint> movedPlace_;
    // Where the window went to fit a larger size, and where it was before:
    // the game's choice, not the player's, left again for a smaller size.
    std::optional<QPoint> fittedPlace_;
    std::optional<QPoint> placeBeforeFit_;
    QTimer* placeSettles_ = nullptr;
    std::optional<QPoint> placeBeforeFullScreen_;
    // The place the window is put back at once the window system has given
    // it its frame again (out of full screen).
    std::optional<QPoint> placeAfterFrame_;
};

} // namespace mrkuz::ui
