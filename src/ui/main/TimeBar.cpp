#include "TimeBar.h"

#include <QEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace mrkuz::ui {

namespace {
constexpr int kBlock = 5; // the width of a block, then one pixel between blocks
constexpr int kBlockStep = kBlock + 1;

QColor mixed(const QColor& a, const QColor& b, double share) {
    const auto mix = [share](int x, int y) {
        return int(std::lround(x * share + y * (1 - share)));
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}
} // namespace

TimeBar::TimeBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
}

bool TimeBar::event(QEvent* event) {
    const bool handled = QProgressBar::event(event);
    // The bar draws every pixel of its box, so the panel below it need not be
    // drawn again at every second of the clock. The style's polish (Fusion
    // rounds its bars' corners) says otherwise, and comes after the
    // constructor: the bar says so again after every polish.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void TimeBar::showValue(int value) {
    if (value == this->value())
        return;
    // Every new value is drawn, however little of the bar it changes: where
    // setValue() has not drawn it, it is drawn here. (Shown larger, through
    // the scaled view, neither draws at once: the view is marked instead.)
    const int paintsBefore = paints_;
    setValue(value);
    if (paints_ == paintsBefore)
        repaint();
}

double TimeBar::filledWidth() const {
    const int span = maximum() - minimum();
    if (span <= 0)
        return 0;
    const int inner = width() - 2;
    return inner * double(value() - minimum()) / span;
}

void TimeBar::paintEvent(QPaintEvent*) {
    ++paints_;
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect outer = rect();
    // The sunken edge: dark above and to the left, light below and right
    // (one-pixel rectangles: as lines, they cost more than the rest together).
    const QColor dark = pal.color(QPalette::Dark), light = pal.color(QPalette::Light);
    p.fillRect(QRect(outer.left(), outer.top(), outer.width(), 1), dark);
    p.fillRect(QRect(outer.left(), outer.top(), 1, outer.height()), dark);
    p.fillRect(QRect(outer.left(), outer.bottom(), outer.width(), 1), light);
    p.fillRect(QRect(outer.right(), outer.top() + 1, 1, outer.height() - 1), light);

    const QRect trough = outer.adjusted(1, 1, -1, -1);
    const QColor empty = pal.color(QPalette::Button);
    const QColor block = pal.color(QPalette::Highlight);
    // Between blocks a paler line, still unlike the empty trough, so that the
    // edge shows wherever it stands.
    const QColor between = mixed(block, empty, 0.45);
    p.fillRect(trough, empty);

    // The filled part in one piece, then the paler lines between its blocks:
    // a few rectangles, not a line a column, since the bar is drawn anew at
    // every second of an idle game.
    const double filled = filledWidth();
    const int whole = std::min(int(std::floor(filled)), trough.width());
    const auto column = [&](int x, int width, const QColor& colour) {
        p.fillRect(QRect(trough.left() + x, trough.top(), width, trough.height()), colour);
    };
    if (whole > 0)
        column(0, whole, block);
    QVarLengthArray<QRect, 64> lines;
    for (int x = kBlock; x < whole; x += kBlockStep)
        lines.append(QRect(trough.left() + x, trough.top(), 1, trough.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(between);
    p.drawRects(lines.constData(), int(lines.size()));
    const double cover = filled - whole;
    if (cover > 0 && whole < trough.width())
        column(whole, 1, mixed(whole % kBlockStep == kBlock ? between : block, empty, cover));
}

} // namespace mrkuz::ui
