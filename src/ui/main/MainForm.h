#pragma once

#include "ErrorBox.h"
#include "Game.h"
#include "Pictures.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>

class QAction;
class QMenu;

namespace mrkuz::ui {

class SceneView;
class StatusPanel;

// The main window `MainForm`. It owns no rules: every event goes to the game
// and the window then shows what the game's state has become.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(CuePlayer& sound, ErrorReporter& errors, std::string soundDir,
              QWidget* parent = nullptr);

    const Game& game() const { return game_; }
    Game& game() { return game_; }

    // The help menu items show these dialogs; they are created after the
    // main window.
    void setDialogs(std::function<void()> showDescription, std::function<void()> showAbout);

    SceneView* scene() const { return scene_; }
    StatusPanel* statusBar() const { return panel1_; }
    QMenu* popupMenu() const { return popupMenu1_; }
    QAction* useAction() const { return use_; }
    const QTimer& walkingTimer() const { return timerFazy_; }
    const QTimer& clock() const { return timer1_; }

    // Handlers of the menus, the START label and the timers.
    void Label1Click();
    void UseClick();
    void Zakocz2Click();
    void Pomoc2Click();
    void Oprogramie1Click();
    void Timer1Timer();
    void TimerFazyTimer();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void preparePictures();
    void preparePicture(Obj picture, QSize size);
    template <class Handler> void handle(Handler&& handler);
    void mirror();
    void report(const QString& message);

    Game game_;
    GameState mirrored_;
    ErrorReporter& errors_;
    bool errorBoxOpen_ = false;
    PictureStore pictures_;
    std::vector<std::pair<Obj, QSize>> putOff_;
    SceneView* scene_;
    StatusPanel* panel1_;
    QMenu* popupMenu1_ = nullptr;
    QAction* use_ = nullptr;
    QTimer timerFazy_;
    QTimer timer1_;
    std::function<void()> showDescription_;
    std::function<void()> showAbout_;
};

} // namespace mrkuz::ui
