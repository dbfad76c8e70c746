#pragma once

#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

namespace mrkuz::ui {

// The window's client area (the scene and the status bar) shown larger, as
// one picture: the widgets paint at their own coordinates through a scaled
// painter, and clicks reach them at the place they would have at 100 %.
// Either at a fixed scale, the view then just as large as the scaled client,
// or fitting: the largest scale at which the whole client fits the view,
// centred on a plain black ground.
class ScaledView : public QGraphicsView {
    Q_OBJECT
public:
    // Takes `client` (a widget without a parent) in; a client still embedded
    // goes with the view.
    ScaledView(QWidget* client, QWidget* parent);

    // Gives the client back as a widget without a parent.
    QWidget* takeClient();

    void setFixedScale(qreal scale);
    void setFitting();
    qreal scale() const { return scale_; }

    // Where a point of the client lies on the screen.
    QPoint clientToGlobal(QPointF clientPoint) const;

signals:
    void scaleChanged(qreal scale);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void applyScale(qreal scale);
    void fit();

    QPointer<QWidget> client_;
    QGraphicsProxyWidget* proxy_;
    bool fitting_ = false;
    qreal scale_ = 1.0;
};

} // namespace mrkuz::ui
