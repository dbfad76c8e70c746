#include "SceneView.h"

#include "IdleWork.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <ranges>

namespace mrkuz::ui {

SceneView::SceneView(const GameState& state, PictureStore& pictures, QWidget* parent)
    : QWidget(parent), DrawnAtScale(*this, kSceneSize), state_(state), pictures_(pictures),
      shown_(sceneLayers(), state, pictures) {
    setFixedSize(kSceneSize);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SceneView::showChanges(const GameState& before, const GameState& now) {
    shown_.markChanges(*this, before, now, pictures_, drawScale());
    setAttribute(Qt::WA_OpaquePaintEvent, groundCovers(now));
}

// Whether a picture without transparent pixels fills the whole scene: then
// nothing of the window's face behind it shows, and the face is not drawn
// there first. (Known once the picture has been unpacked for its first
// paint.)
bool SceneView::groundCovers(const GameState& state) const {
    for (const Control& c : sceneLayers()) {
        const ControlView view = viewOf(c, state, pictures_);
        if (view.drawn && view.rect == QRect(QPoint(0, 0), kSceneSize) &&
            pictures_.knownOpaque(*view.picture, view.rect.size()))
            return true;
    }
    return false;
}

void SceneView::paintEvent(QPaintEvent* event) {
    // The work put off until the first frame begins once this frame is out.
    if (!painted_) {
        painted_ = true;
        idle::start();
    }
    QPainter painter(this);
    beginScaled(painter);
    paintControls(painter, sceneLayers(), state_, pictures_,
                  ownRegion(event->region(), drawScale()), event->region());
    setAttribute(Qt::WA_OpaquePaintEvent, groundCovers(state_));
}

std::optional<Control> SceneView::controlAt(QPoint point) const {
    for (const Control& c : sceneLayers() | std::views::reverse) {
        if (!state_.isShown(c.obj))
            continue;
        if (viewOf(c, state_, pictures_).rect.contains(point))
            return c;
    }
    return std::nullopt;
}

std::optional<ShownControl> SceneView::shownControl(Obj obj) const {
    return ui::shownControl(obj, sceneLayers(), state_, pictures_);
}

// Drawn over the scaled view, the scene keeps every press, as the view's
// embedded client does: one passed on to the view would leave the view
// waiting for its release (which comes here), and the next click elsewhere
// in the client would go where this one was.
void SceneView::mousePressEvent(QMouseEvent* event) {
    if (drawScale() != 1.0)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void SceneView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        return QWidget::mouseReleaseEvent(event);
    const QPointF at = ownPoint(event->position());
    const auto control = controlAt(at.toPoint());
    if (control && control->carriesMenu)
        emit contextMenuWanted(at);
}

} // namespace mrkuz::ui
