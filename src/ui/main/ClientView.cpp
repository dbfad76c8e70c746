#include "ClientView.h"

#include "ScaledView.h"

#include <QApplication>
#include <QResizeEvent>
#include <utility>

namespace mrkuz::ui {

ClientView::ClientView(QWidget* client, QWidget* parent) : QWidget(parent), client_(client) {
    setFocusPolicy(Qt::NoFocus);
    client->setParent(this);
    client->move(0, 0);
    setFixedSize(client->size());
}

qreal ClientView::scale() const {
    return scaled_ ? scaled_->scale() : 1.0;
}

QSize ClientView::clientSizeAt(qreal scale) const {
    return QSize(qRound(client_->width() * scale), qRound(client_->height() * scale));
}

void ClientView::setFixedScale(qreal scale) {
    showScaled(!qFuzzyCompare(scale, 1.0));
    setFixedSize(clientSizeAt(scale));
    if (scaled_) {
        scaled_->setGeometry(rect());
        scaled_->setFixedScale(scale);
    }
}

void ClientView::setFitting() {
    showScaled(true);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    scaled_->setGeometry(rect());
    scaled_->setFitting();
}

void ClientView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (scaled_)
        scaled_->setGeometry(rect());
}

QPoint ClientView::toGlobal(const QWidget& inside, QPointF point) const {
    const QPointF inClient = &inside == client_ ? point : inside.mapTo(client_, point);
    if (scaled_)
        return scaled_->clientToGlobal(inClient);
    return client_->mapToGlobal(inClient).toPoint();
}

void ClientView::showScaled(bool scaled) {
    if (scaled == (scaled_ != nullptr))
        return;
    if (scaled) {
        const QWidget* focus = QApplication::focusWidget();
        const bool focusInside = focus && client_->isAncestorOf(focus);
        client_->setParent(nullptr);
        scaled_ = new ScaledView(client_, this);
        connect(scaled_, &ScaledView::scaleChanged, this, &ClientView::scaleChanged);
        scaled_->setGeometry(rect());
        // Shown now, not at the layout's next turn: the window at its new
        // size is painted before that (an expose), and would show its plain
        // face.
        scaled_->show();
        if (focusInside)
            scaled_->setFocus(Qt::TabFocusReason);
        return;
    }
    const bool focusInside = scaled_->hasFocus();
    QWidget* focus = client_->focusWidget();
    QWidget* client = scaled_->takeClient();
    client->setParent(this);
    client->move(0, 0);
    client->show();
    // A key the view passes on reaches the window (which may ask for the
    // game's own size) once the view is done with it, so the view can go
    // at once.
    delete std::exchange(scaled_, nullptr);
    if (focusInside)
        (focus ? focus : client)->setFocus(Qt::TabFocusReason);
    emit scaleChanged(1.0);
}

} // namespace mrkuz::ui
