#pragma once

#include <QWidget>

namespace mrkuz::ui {

class StatusPanel;

// The status bar's voice: an empty spot of the bar that screen readers know
// as a notification. Each thing it is told to say is spoken at once, the same
// words again too; nothing of it is drawn.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(StatusPanel* statusBar);

    void say(const QString& text);
    const QString& text() const { return text_; }

signals:
    // Each time something is said, as screen readers are told it.
    void said(const QString& text);

private:
    QString text_;
};

} // namespace mrkuz::ui
