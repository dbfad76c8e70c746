#pragma once

#include "Pictures.h"
#include "TimeBar.h"

#include <QFrame>

class QLabel;
class QProgressBar;

namespace mrkuz::ui {

// The START label: a left click restarts the game; other clicks fall through
// to the status bar beneath it. Tab reaches it and Enter presses it; every
// other key goes on to the window.
class StartLabel : public QWidget {
    Q_OBJECT
public:
    explicit StartLabel(QWidget* parent);
    void press() { emit clicked(); }
    void setColour(StartColour colour);
    QColor colour() const { return colour_; }
    StartColour startColour() const { return startColour_; }
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The status bar draws the focus mark around the label, inside its bevel.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor colour_;
    StartColour startColour_ = StartColour::WindowText;
};

// The status bar `Panel1`: the START label in its bevel, the time bar, the
// status text, the eight inventory slots and the three status icons.
class StatusPanel : public QFrame {
    Q_OBJECT
public:
    StatusPanel(const GameState& state, PictureStore& pictures, QWidget* parent);

    // Brings the controls up to date with `now`, redrawing only what changed;
    // all but the time bar, which showTimeLeft() brings up to date.
    void showChanges(const GameState& before, const GameState& now);
    // Brings the time bar up to date. When it changes, it draws at once with
    // every part of the window marked so far: to be called once every other
    // control shows `now`.
    void showTimeLeft(const GameState& now);

    // What one of the bar's picture controls shows; nothing for another.
    std::optional<ShownControl> shownControl(Obj obj) const;

    // A new record, shown after the remark while the end screen is shown:
    // "Nowy rekord: 87 s w zapasie".
    void showRecord(int secondsLeft);
    static QString recordText(int secondsLeft);

    StartLabel* startLabel() const { return label1_; }
    QLabel* statusText() const { return labelTekst_; }
    QLabel* recordLine() const { return record_; }
    QProgressBar* timeBar() const { return progressBar1_; }

signals:
    // A right click asks for the context menu at `at`, a point of this
    // widget.
    void contextMenuWanted(QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class SlotsOverText;
    void setStatusText(const std::string& text);
    void placeRecord();

    const GameState& state_;
    PictureStore& pictures_;
    StartLabel* label1_;
    QLabel* labelTekst_;
    QLabel* record_ = nullptr;
    std::optional<int> recordSeconds_;
    SlotsOverText* slotsOverText_;
    TimeBar* progressBar1_;
    ShownViews belowText_;
    ShownViews aboveText_;
};

} // namespace mrkuz::ui
