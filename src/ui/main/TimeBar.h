#pragma once

#include <QProgressBar>

namespace mrkuz::ui {

// The time bar `ProgressBar1`: a sunken trough filled from the left with
// blocks, like the classic progress bars. Its edge follows the value to the
// fraction of a pixel (the last column is blended), so the bar moves at
// every tick of the clock, a second being less than a pixel of its width;
// Qt's own bar repaints only once a whole chunk has changed.
class TimeBar : public QProgressBar {
    Q_OBJECT
public:
    explicit TimeBar(QWidget* parent);

    // Takes a new value, drawn with the rest of the window at the event
    // loop's next turn. (QProgressBar's setValue() repaints at once, and with
    // the bar every part of the window marked so far: a frame in the middle
    // of an event, the rest of its changes still to come.)
    void showValue(int value);

    // The filled part of the trough, in pixels, fractions included.
    double filledWidth() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace mrkuz::ui
