#pragma once

#include "DrawnAtScale.h"

#include <QWidget>

namespace mrkuz::ui {

// What a paused game shows over its scene and status bar: a calm veil with
// the word "Pauza" and how to go on. It takes every click, so none reaches
// the game beneath while it is shown, but a left click on START, which
// ends the pause and starts anew (startClicked).
class PauseOverlay : public QWidget, public DrawnAtScale {
    Q_OBJECT
public:
    explicit PauseOverlay(QWidget* parent);

    static QString title() { return tr("Pauza"); }
    static QString hint() { return tr("Naciśnij P, aby grać dalej"); }

    // Where the START label lies beneath the veil.
    void setStartArea(QRect area) { startArea_ = area; }

signals:
    void startClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRect startArea_;
};

} // namespace mrkuz::ui
