/*
 * Shows one client widget either as a direct child or through a ScaledView that exists only while
 * scaled_ is set. showScaled does the switching, and setFixedScale and setFitting call it before
 * they size anything. Parts given to drawDirectly move along: into the scaled view's viewport when
 * it is made, back into the client before it is deleted. While they are out, each change of scale
 * passes through placeDirectParts, which resizes and moves them to match the picture beneath.
 */
#include "ClientView.h"

#include "DrawnAtScale.h"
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

// The place noted here is read again when the part is taken out, so a move made in the client
// before then is kept.
void ClientView::drawDirectly(QWidget* part, DrawnAtScale* drawing) {
    direct_.push_back({part, drawing, part->pos(), nullptr});
    if (scaled_)
        takeDirectPartsOut();
}

qreal ClientView::scale() const {
    return scaled_ ? scaled_->scale() : 1.0;
}

// Rounded to the nearest pixel: a client 401 wide at 1.5 gives 601.5, so 602.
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
    // Lifts the fixed size left by the constructor or setFixedScale; with it in force a layout
    // could not stretch this view.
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

const ClientView::DirectPart* ClientView::directPartOf(const QWidget& inside) const {
    for (const DirectPart& part : direct_)
        if (part.widget && (part.widget == &inside || part.widget->isAncestorOf(&inside)))
            return &part;
    return nullptr;
}

QPoint ClientView::toGlobal(const QWidget& inside, QPointF point) const {
    // A part drawn at the scale takes points of the game's size, as the
    // client does.
    if (const DirectPart* part = scaled_ ? directPartOf(inside) : nullptr) {
        // A part taken out is no longer a descendant of the client, so the point is mapped only as
        // far as the part, and its remembered place leads on into the client.
        const QPointF inPart =
            &inside == part->widget ? point : QPointF(inside.mapTo(part->widget, point.toPoint()));
        return scaled_->clientToGlobal(QPointF(part->place) + inPart);
    }
    const QPointF inClient = &inside == client_ ? point : inside.mapTo(client_, point);
    if (scaled_)
        return scaled_->clientToGlobal(inClient);
    return client_->mapToGlobal(inClient).toPoint();
}

void ClientView::showScaled(bool scaled) {
    if (scaled == (scaled_ != nullptr))
        return;
    if (scaled) {
        // Read before the client leaves this window, since the focus does not survive that move.
        const QWidget* focus = QApplication::focusWidget();
        const bool focusInside = focus && client_->isAncestorOf(focus);
        client_->setParent(nullptr);
        scaled_ = new ScaledView(client_, this);
        // Connected before the signal is passed on, so whoever hears scaleChanged from this view
        // finds the direct parts already placed.
        connect(scaled_, &ScaledView::scaleChanged, this, &ClientView::placeDirectParts);
        connect(scaled_, &ScaledView::scaleChanged, this, &ClientView::scaleChanged);
        takeDirectPartsOut();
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
    // The client remembers which of its widgets last had the focus; that one gets it back at the
    // end.
    QWidget* focus = client_->focusWidget();
    // Has to come before the delete below: the parts are children of the scaled view's viewport
    // and would be destroyed with it.
    putDirectPartsBack();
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
    // Sent once scaled_ is null, so that scale() already answers 1.0 to the listeners.
    emit scaleChanged(1.0);
}

void ClientView::takeDirectPartsOut() {
    // (Only those still in the client: one given while shown larger joins
    // the others out.)
    const auto inClient = [this](const DirectPart& part) {
        return part.widget && part.widget->parentWidget() == client_;
    };
    // This is the live list of children, which changing a parent alters. All places and neighbours
    // are therefore noted in the first loop, and the parts moved only in the second.
    const QObjectList& siblings = client_->children();
    for (DirectPart& part : direct_) {
        if (!inClient(part))
            continue;
        part.place = part.widget->pos();
        part.stackedUnder = nullptr;
        const qsizetype at = siblings.indexOf(part.widget);
        // Other direct parts are passed over as neighbours, as they leave the client too.
        for (qsizetype i = at + 1; at >= 0 && i < siblings.size(); ++i)
            if (auto* above = qobject_cast<QWidget*>(siblings[i]); above && !directPartOf(*above)) {
                part.stackedUnder = above;
                break;
            }
    }
    for (DirectPart& part : direct_) {
        if (!inClient(part))
            continue;
        // Changing the parent hides a widget, so its own visibility is noted first and restored
        // afterwards.
        const bool hidden = part.widget->isHidden();
        part.widget->setParent(scaled_->viewport());
        part.widget->setVisible(!hidden);
    }
    placeDirectParts(scaled_->scale());
}

void ClientView::putDirectPartsBack() {
    // The topmost first, each under the sibling it lay under.
    for (auto it = direct_.rbegin(); it != direct_.rend(); ++it) {
        if (!it->widget)
            continue;
        QWidget& widget = *it->widget;
        const bool hidden = widget.isHidden();
        widget.setParent(client_);
        it->drawing->setDrawScale(1.0);
        widget.move(it->place);
        // Stacking works only between siblings, so a neighbour since deleted or moved elsewhere is
        // not used.
        if (it->stackedUnder && it->stackedUnder->parentWidget() == client_)
            widget.stackUnder(it->stackedUnder);
        else
            widget.raise();
        widget.setVisible(!hidden);
    }
}

void ClientView::placeDirectParts(qreal scale) {
    if (!scaled_)
        return;
    for (DirectPart& part : direct_) {
        if (!part.widget)
            continue;
        part.drawing->setDrawScale(scale);
        // A part at (3, 5) at scale 1.5 falls on (4.5, 7.5), rounded down to (4, 7); the scene's
        // origin in the view is then added, which covers any margin around the picture.
        part.widget->move(DrawnAtScale::shownRect(QRect(part.place, QSize(1, 1)), scale).topLeft() +
                          scaled_->mapFromScene(QPointF(0, 0)));
    }
}

} // namespace mrkuz::ui
