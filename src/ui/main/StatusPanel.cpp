#include "StatusPanel.h"

#include "Fonts.h"
#include "ShownRemarks.h"
#include "TimeBar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>

namespace mrkuz::ui {

namespace {
// Where the focus mark of START goes: two pixels around its caption, which
// the bevel still holds.
QRect focusMarkOf(const QRect& label) {
    // A 40 x 13 label at (10, 5) gives a mark of 44 x 17 at (8, 3).
    return label.adjusted(-2, -2, 2, 2);
}

// Between the remark and the record after it.
constexpr int kRecordGap = 8;
constexpr int kRecordPadding = 4;

QColor colourOf(StartColour c, const QPalette& palette) {
    switch (c) {
    case StartColour::Black:
        return Qt::black;
    case StartColour::Red:
        return QColor(255, 0, 0);
    case StartColour::Green:
        return QColor(0, 128, 0);
    case StartColour::WindowText:
        break;
    }
    return palette.color(QPalette::WindowText);
}
} // namespace

StartLabel::StartLabel(QWidget* parent) : QWidget(parent) {
    setFont(windowFont());
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("START"));
    colour_ = colourOf(StartColour::WindowText, palette());
    // Has to follow setFont(), since sizeHint() measures the caption in the current font.
    resize(sizeHint());
}

QSize StartLabel::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QStringLiteral("START")), fm.height()};
}

void StartLabel::setColour(StartColour colour) {
    // Recorded before the early return: two StartColour values can resolve to the same QColor, for
    // example Black and a palette whose window text is black, and startColour() must still tell
    // them apart.
    startColour_ = colour;
    const QColor c = colourOf(colour, palette());
    if (c == colour_)
        return;
    colour_ = c;
    update();
}

void StartLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(colour_);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("START"));
}

void StartLabel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The mark lies outside the label's own rectangle, so the parent has to repaint it; updating
    // the label alone would leave the two-pixel rim as it was.
    if (parentWidget() != nullptr)
        parentWidget()->update(focusMarkOf(geometry()));
}

void StartLabel::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (parentWidget() != nullptr)
        parentWidget()->update(focusMarkOf(geometry()));
}

void StartLabel::mousePressEvent(QMouseEvent* event) {
    // An accepted left press makes this widget the one that receives the release; an ignored press
    // of another button goes on to the parent.
    if (event->button() != Qt::LeftButton)
        event->ignore();
}

void StartLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore(); // a right click reaches the status bar and its menu
        return;
    }
    // Letting go outside the label cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void StartLabel::keyPressEvent(QKeyEvent* event) {
    // Holding Enter down presses START once; the repeats are passed on like other keys.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat())
        emit clicked();
    else
        event->ignore(); // the game's keys reach the window
}

// The slots and the icon that lie over the status text in the layer order.
class StatusPanel::SlotsOverText : public QWidget {
public:
    SlotsOverText(const GameState& state, PictureStore& pictures, QWidget* parent)
        : QWidget(parent), state_(state), pictures_(pictures) {
        // The overlay covers the whole panel, START included, so without this it would swallow the
        // clicks meant for what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        paintControls(painter, statusLayersAboveText(), state_, pictures_, event->region());
    }

private:
    const GameState& state_;
    PictureStore& pictures_;
};

StatusPanel::StatusPanel(const GameState& state, PictureStore& pictures, QWidget* parent)
    : QFrame(parent), state_(state), pictures_(pictures),
      belowText_(statusLayersBelowText(), state, pictures),
      aboveText_(statusLayersAboveText(), state, pictures) {
    setObjectName(QStringLiteral("Panel1"));
    setFixedSize(kStatusBarSize);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    label1_ = new StartLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->move(kLabel1Place);

    labelTekst_ = new QLabel(this);
    labelTekst_->setObjectName(QStringLiteral("LabelTekst"));
    labelTekst_->setFont(sansFont(11, true));
    QPalette lime = labelTekst_->palette();
    lime.setColor(QPalette::WindowText, QColor(0, 255, 0));
    labelTekst_->setPalette(lime);
    labelTekst_->setForegroundRole(QPalette::WindowText);
    labelTekst_->setTextFormat(Qt::PlainText);
    labelTekst_->setWordWrap(false);
    labelTekst_->setFocusPolicy(Qt::NoFocus);
    labelTekst_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelTekst_->move(kLabelTekstPlace);

    // The record is the program's own addition, after the game's remark: yellow
    // on black, over the slots that a long remark runs under, so that it
    // reads whole.
    record_ = new QLabel(this);
    record_->setObjectName(QStringLiteral("LabelRekord"));
    record_->setFont(labelTekst_->font());
    QPalette yellow = record_->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    yellow.setColor(QPalette::Window, Qt::black);
    record_->setPalette(yellow);
    record_->setForegroundRole(QPalette::WindowText);
    record_->setBackgroundRole(QPalette::Window);
    record_->setAutoFillBackground(true);
    record_->setAlignment(Qt::AlignCenter);
    record_->setTextFormat(Qt::PlainText);
    record_->setFocusPolicy(Qt::NoFocus);
    record_->setAttribute(Qt::WA_TransparentForMouseEvents);
    record_->hide();
    setStatusText(state.statusText);

    slotsOverText_ = new SlotsOverText(state, pictures, this);
    slotsOverText_->setGeometry(rect());

    progressBar1_ = new TimeBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setGeometry(kProgressBar1);
    progressBar1_->setRange(0, kFullTime);
    progressBar1_->setValue(state.timeLeft);
    progressBar1_->setTextVisible(false);
    progressBar1_->setFocusPolicy(Qt::NoFocus);
    progressBar1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    progressBar1_->setAccessibleName(tr("Czas"));
    record_->raise();
}

void StatusPanel::changeEvent(QEvent* event) {
    // The remark on the bar, and the time bar's name, in the language
    // chosen now.
    if (event->type() == QEvent::LanguageChange) {
        setStatusText(state_.statusText);
        progressBar1_->setAccessibleName(tr("Czas"));
        if (recordSeconds_)
            showRecord(*recordSeconds_);
    }
    QFrame::changeEvent(event);
}

void StatusPanel::setStatusText(const std::string& text) {
    const QString caption = shownRemark(text);
    labelTekst_->setText(caption);
    labelTekst_->resize(labelTekst_->fontMetrics().horizontalAdvance(caption), kLabelTekstHeight);
    // The label reads as its text; screen readers hear the remarks through
    // the status bar's voice (Announcer), since they do not speak a label's
    // new name.
    labelTekst_->setAccessibleName(caption);
    placeRecord();
}

QString StatusPanel::recordText(int secondsLeft) {
    return tr("Nowy rekord: %1 s w zapasie").arg(secondsLeft);
}

void StatusPanel::showRecord(int secondsLeft) {
    recordSeconds_ = secondsLeft;
    const QString text = recordText(secondsLeft);
    record_->setText(text);
    record_->setAccessibleName(text);
    record_->resize(record_->fontMetrics().horizontalAdvance(text) + 2 * kRecordPadding,
                    kLabelTekstHeight + 2);
    placeRecord();
    record_->setVisible(state_.isShown(Obj::ImageKoniec));
}

void StatusPanel::placeRecord() {
    if (record_ != nullptr)
        record_->move(labelTekst_->x() + labelTekst_->width() + kRecordGap, labelTekst_->y() - 1);
}

void StatusPanel::showChanges(const GameState& before, const GameState& now) {
    if (before.statusText != now.statusText)
        setStatusText(now.statusText);
    // The record stays with the end screen it was made on.
    if (recordSeconds_ && !now.isShown(Obj::ImageKoniec)) {
        recordSeconds_.reset();
        record_->hide();
    }
    label1_->setColour(now.startColour);
    belowText_.markChanges(*this, before, now, pictures_);
    aboveText_.markChanges(*slotsOverText_, before, now, pictures_);
}

void StatusPanel::showTimeLeft(const GameState& now) {
    progressBar1_->showValue(now.timeLeft);
}

std::optional<ShownControl> StatusPanel::shownControl(Obj obj) const {
    // The bar's pictures are split over two layer lists, so both are searched, the lower first.
    // The ui:: prefix selects the free function instead of this method.
    for (auto layers : {statusLayersBelowText(), statusLayersAboveText()})
        if (auto shown = ui::shownControl(obj, layers, state_, pictures_))
            return shown;
    return std::nullopt;
}

void StatusPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Bevel1: a raised box around the START label. QRect's right() and
    // bottom() are its last pixels, so the lines cover all 49 x 25.
    const QRect bevel = kBevel1;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(bevel.topLeft(), bevel.topRight());
    painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
    painter.drawLine(bevel.topRight(), bevel.bottomRight());
    // START reached with Tab: a dotted frame around its caption, within the
    // bevel, as a focused button has.
    if (label1_->hasFocus()) {
        QPen dots(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(dots);
        // A one-pixel pen makes drawRect() cover one pixel more than the rectangle's width and
        // height. Taking one off each keeps a 44 x 17 mark within 44 x 17, the same area the focus
        // events repaint.
        painter.drawRect(focusMarkOf(label1_->geometry()).adjusted(0, 0, -1, -1));
    }
    paintControls(painter, statusLayersBelowText(), state_, pictures_, event->region());
}

void StatusPanel::mousePressEvent(QMouseEvent* event) {
    // START's face is all that its bevel holds, not only its caption.
    if (event->button() == Qt::LeftButton && kBevel1.contains(event->position().toPoint()))
        event->accept();
    else
        QFrame::mousePressEvent(event);
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        emit contextMenuWanted(event->position());
    else if (event->button() == Qt::LeftButton && kBevel1.contains(event->position().toPoint()))
        label1_->press();
    else
        QFrame::mouseReleaseEvent(event);
}

} // namespace mrkuz::ui
