#include "ScaledView.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QtMath>
#include <algorithm>

namespace mrkuz::ui {

namespace {

// The embedded client takes the mouse for every press, as a window does, so
// that the release (where the context menu opens) reaches the widget that
// was pressed even when that widget let the press pass.
class ClientProxy : public QGraphicsProxyWidget {
public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        QGraphicsProxyWidget::mousePressEvent(event);
        event->accept();
    }
};

} // namespace

ScaledView::ScaledView(QWidget* client, QWidget* parent)
    : QGraphicsView(parent), client_(client), proxy_(new ClientProxy) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setFocusPolicy(Qt::NoFocus);
    // The game's corner lies on a whole screen pixel: the view's viewport is
    // just as large as the scaled game, any border lies around it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette plain = palette();
    plain.setColor(QPalette::Window, Qt::black);
    plain.setColor(QPalette::Base, Qt::black);
    setPalette(plain);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // The widgets' boxes and lines are drawn in whole screen pixels, not
    // blended into their neighbours: at a scale that is not whole an edge
    // would otherwise shade the pixel it shares with the widget beside it,
    // and a part drawn anew alone (the time bar at every second) would leave
    // a faint line where its edge had shaded what lay there before. Pictures
    // and text are still smoothed.
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // The client covers the viewport but for a sliver at a scale that is not
    // whole: the viewport is not filled before the client is drawn over it
    // (drawBackground() paints what the client leaves), and the view holds
    // no state of the painter's that the client could change.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);

    auto* scene = new QGraphicsScene(this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // The client lies at the scene's origin, wherever it was in the window.
    client->move(0, 0);
    proxy_->setWidget(client);
    proxy_->setPos(0, 0);
    proxy_->setFocusPolicy(Qt::TabFocus);
    scene->addItem(proxy_);
    scene->setSceneRect(QRectF(QPointF(0, 0), client->size()));
    setScene(scene);
    // Tab reaches the controls inside (the START label) as it does at 100 %;
    // a click gives the view no focus, so the keys stay with the window.
    // (Set once the scene is in: the view takes its focus policy from it.)
    setFocusPolicy(Qt::TabFocus);
}

QWidget* ScaledView::takeClient() {
    QWidget* client = client_;
    if (client) {
        proxy_->setWidget(nullptr);
        client->setParent(nullptr);
    }
    client_ = nullptr;
    return client;
}

void ScaledView::setFixedScale(qreal scale) {
    fitting_ = false;
    setViewportMargins(0, 0, 0, 0);
    applyScale(scale);
}

void ScaledView::setFitting() {
    fitting_ = true;
    fit();
}

void ScaledView::drawBackground(QPainter* painter, const QRectF& rect) {
    // Only what lies outside the client is the plain ground.
    const QRegion outside = QRegion(rect.toAlignedRect()) - sceneRect().toRect();
    for (const QRect& part : outside)
        painter->fillRect(part, Qt::black);
}

void ScaledView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (fitting_)
        fit();
}

void ScaledView::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    // A view made in an active window finds its scene inactive, and the
    // scene gives no focus to the controls inside until it is active.
    if (isActiveWindow() && scene() && !scene()->isActive()) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(scene(), &activate);
    }
}

// A key the control with the focus leaves goes on to the window, as at 100 %;
// the view itself never scrolls.
void ScaledView::keyPressEvent(QKeyEvent* event) {
    if (scene())
        QCoreApplication::sendEvent(scene(), event);
    else
        event->ignore();
}

void ScaledView::keyReleaseEvent(QKeyEvent* event) {
    if (scene())
        QCoreApplication::sendEvent(scene(), event);
    else
        event->ignore();
}

void ScaledView::fit() {
    const QSizeF client = sceneRect().size();
    if (client.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const qreal scale = std::min(width() / client.width(), height() / client.height());
    const int w = std::min(width(), qCeil(client.width() * scale));
    const int h = std::min(height(), qCeil(client.height() * scale));
    const int left = (width() - w) / 2, top = (height() - h) / 2;
    setViewportMargins(left, top, width() - w - left, height() - h - top);
    applyScale(scale);
}

void ScaledView::applyScale(qreal scale) {
    if (scale <= 0)
        return;
    setTransform(QTransform::fromScale(scale, scale));
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    if (!qFuzzyCompare(scale, scale_)) {
        scale_ = scale;
        emit scaleChanged(scale);
    }
}

QPoint ScaledView::clientToGlobal(QPointF clientPoint) const {
    return viewport()->mapToGlobal(mapFromScene(clientPoint));
}

} // namespace mrkuz::ui
