#include "FullScreenMenus.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <utility>

namespace mrkuz::ui {

namespace {
// How often full screen looks whether the menu bar it shows is still in use.
constexpr int kWatchMs = 250;
} // namespace

FullScreenMenus::FullScreenMenus(QMenuBar& bar, std::function<bool()> inFullScreen, QObject* parent)
    : QObject(parent), bar_(bar), inFullScreen_(std::move(inFullScreen)) {
    watch_.setInterval(kWatchMs);
    connect(&watch_, &QTimer::timeout, this, &FullScreenMenus::hideOnceDone);
}

void FullScreenMenus::openFirst() {
    if (!bar_.actions().isEmpty())
        open(bar_.actions().constFirst());
}

void FullScreenMenus::open(QAction* menu) {
    if (!inFullScreen_()) {
        // As in other windows, F10 opens the first menu.
        bar_.setActiveAction(menu);
        return;
    }
    bar_.show();
    watch_.start();
    // The menu opens once the bar has its place.
    QTimer::singleShot(0, this, [this, menu = QPointer<QAction>(menu)] {
        if (inFullScreen_() && menu)
            bar_.setActiveAction(menu);
    });
}

void FullScreenMenus::hideOnceDone() {
    if (!inFullScreen_()) {
        watch_.stop();
    } else if (!bar_.activeAction() && !QApplication::activePopupWidget()) {
        bar_.hide();
        watch_.stop();
    }
}

} // namespace mrkuz::ui
