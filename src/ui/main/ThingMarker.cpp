/*
 * Sets up a bare child widget that lets the mouse through; the explicit hide() keeps it from
 * appearing together with the status bar.
 */
#include "ThingMarker.h"

namespace mrkuz::ui {

ThingMarker::ThingMarker(const Control& control, QWidget* statusBar)
    : QWidget(statusBar), control_(control) {
    setObjectName(QString::fromLatin1(nameOf(control.obj).data(), nameOf(control.obj).size()) +
                  QStringLiteral("Name"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

} // namespace mrkuz::ui
