#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace mrkuz::ui {

class DrawnAtScale;
class ScaledView;

// The window's client area (the scene and the status bar) as the window
// shows it: at the game's own size the client itself, at any other size or
// filling the screen through a ScaledView, which draws it larger. Which of
// the two it is stays inside: points of the client reach the screen through
// here, and the keyboard focus goes with the client from one to the other.
class ClientView : public QWidget {
    Q_OBJECT
public:
    // Takes `client` (a widget of a fixed size) in.
    ClientView(QWidget* client, QWidget* parent);

    // Shown larger, `part` (a child of the client, `drawing` being the same
    // widget) leaves the scaled view's picture of the client and draws itself
    // at the scale over it, in its place; at the game's own size it is the
    // client's child again, in the same place among its siblings. Parts given
    // later lie above those given before.
    void drawDirectly(QWidget* part, DrawnAtScale* drawing);

    // Shows the client at `scale`, this view just as large as the scaled
    // client.
    void setFixedScale(qreal scale);
    // Shows the client as large as fits wherever this view is laid out (the
    // window in full screen), centred on a plain black ground.
    void setFitting();
    // How many of this view's pixels a pixel of the client takes now.
    qreal scale() const;

    // Where a point of `inside` (the client or a widget in it) lies on the
    // screen, whatever the client is shown through.
    QPoint toGlobal(const QWidget& inside, QPointF point) const;

    // The size of the client shown at `scale`, in whole pixels.
    QSize clientSizeAt(qreal scale) const;

signals:
    void scaleChanged(qreal scale);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct DirectPart {
        QPointer<QWidget> widget;
        DrawnAtScale* drawing;
        QPoint place;                   // in the client
        QPointer<QWidget> stackedUnder; // the client's child it lay under, if any
    };

    void showScaled(bool scaled);
    void takeDirectPartsOut();
    void putDirectPartsBack();
    void placeDirectParts(qreal scale);
    const DirectPart* directPartOf(const QWidget& inside) const;

    QPointer<QWidget> client_;
    std::vector<DirectPart> direct_;
    ScaledView* scaled_ = nullptr; // only while the client is not shown at its own size
};

} // namespace mrkuz::ui
