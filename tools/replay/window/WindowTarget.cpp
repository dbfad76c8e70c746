#include "WindowTarget.h"

#include "StatusPanel.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>

namespace mrkuz::replay {

WindowTarget::WindowTarget() : session_(cues(), boxes_, "SOUND/"), form_(session_), player_(form_) {
    session_.setOuterWidthForActivation(kUsualOuterWidth);
    // Showing the window activates it. The event loop never runs, so the
    // session's own timers never tick: the script's clock and walk lines do.
    form_.show();
}

void WindowTarget::play(const Event& event) {
    player_.play(event);
}

void WindowTarget::setOuterWidth(int width) {
    session_.setOuterWidthForActivation(width);
}

GameState WindowTarget::shown() const {
    GameState s;
    // The plain variables are nobody's picture: the window keeps them as
    // the game does.
    const GameState& plain = session_.game().state();
    s.QuestStage = plain.QuestStage;
    s.BathroomDark = plain.BathroomDark;
    s.FacingLeft = plain.FacingLeft;
    s.WalkFrame = plain.WalkFrame;
    s.WindowWidth = plain.WindowWidth;
    s.SoundDir = plain.SoundDir;

    // Everything else as the widgets show it.
    for (const SceneObject& o : kSceneObjects) {
        const ui::ShownControl c = form_.shownControl(o.obj);
        s.shown[index(o.obj)] = c.visible;
        // Only copies count as pictures held: the hero's frame, the slots'
        // items.
        if (c.picture && *c.picture != o.obj)
            s.pictureOf[index(o.obj)] = c.picture;
    }
    const ui::ShownControl hero = form_.shownControl(Obj::ImageKuz);
    s.heroX = hero.box.left();
    s.heroTop = hero.box.top();
    const ui::StatusPanel& bar = *form_.statusBar();
    s.timeLeft = bar.timeBar()->value();
    s.useEnabled = form_.useAction()->isEnabled();
    s.statusText = bar.statusText()->text().toStdString();
    s.startColour = bar.startLabel()->startColour();
    s.walkArmed = session_.walkingTimer().isActive();
    return s;
}

} // namespace mrkuz::replay
