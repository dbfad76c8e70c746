#include "TimeBar.h"

#include <QPainter>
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
    // Every new value is drawn, however little of the bar it changes.
    connect(this, &QProgressBar::valueChanged, this, [this] { update(); });
}

double TimeBar::filledWidth() const {
    const int span = maximum() - minimum();
    if (span <= 0)
        return 0;
    const int inner = width() - 2;
    return inner * double(value() - minimum()) / span;
}

void TimeBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect outer = rect();
    // The sunken edge: dark above and to the left, light below and right.
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight().x(), outer.top() + 1, outer.right(), outer.bottom());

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
    for (int x = kBlock; x < whole; x += kBlockStep)
        column(x, 1, between);
    const double cover = filled - whole;
    if (cover > 0 && whole < trough.width())
        column(whole, 1, mixed(whole % kBlockStep == kBlock ? between : block, empty, cover));
}

} // namespace mrkuz::ui
