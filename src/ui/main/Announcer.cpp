#include "Announcer.h"

#include "StatusPanel.h"

#include <QAccessible>

namespace mrkuz::ui {

Announcer::Announcer(StatusPanel* statusBar) : QWidget(statusBar) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A box of one pixel on the bar's edge, never painted.
    setGeometry(0, 0, 1, 1);
}

void Announcer::say(const QString& text) {
    text_ = text;
    // A notification is spoken each time it is shown, whether or not its
    // words have changed.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(text_);
}

} // namespace mrkuz::ui
