#pragma once

#include <QPointer>
#include <QWidget>

namespace mrkuz::ui {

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
    void showScaled(bool scaled);
    QWidget* shown() const;

    QPointer<QWidget> client_;
    ScaledView* scaled_ = nullptr; // only while the client is not shown at its own size
};

} // namespace mrkuz::ui
