#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace mrkuz::ui {

// Hides the mouse pointer over a window after a moment without movement, as
// games in full screen do; the pointer comes back at the next movement. Only
// while it is on.
class PointerHider : public QObject {
    Q_OBJECT
public:
    static constexpr int kIdleMs = 2000;

    explicit PointerHider(QWidget* window);

    void setOn(bool on);
    bool on() const { return on_; }
    bool pointerHidden() const { return hidden_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hide();
    void show();

    QPointer<QWidget> window_;
    QTimer idle_;
    bool on_ = false;
    bool hidden_ = false;
};

} // namespace mrkuz::ui
