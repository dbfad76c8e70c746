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

    // Takes a new value and draws it at once, and with it every part of the
    // window marked so far (as QProgressBar's setValue() does whenever it
    // thinks its chunks moved): the last change of an event, so that the
    // frame drawn is the whole of it. A tick of the idle clock then needs no
    // turn of the event loop of its own to be seen.
    void showValue(int value);

    // The filled part of the trough, in pixels, fractions included.
    double filledWidth() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int paints_ = 0;
};

} // namespace mrkuz::ui
