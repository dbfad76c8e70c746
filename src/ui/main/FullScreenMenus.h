#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QAction;
class QMenuBar;

namespace mrkuz::ui {

// The menu bar of a window that fills the screen: hidden, shown while the
// player uses one of its menus, and hidden again once the menus have closed
// and the bar has left the keyboard. Out of full screen it is the window's
// usual bar, and opening a menu just opens it.
class FullScreenMenus final : public QObject {
public:
    FullScreenMenus(QMenuBar& bar, std::function<bool()> inFullScreen, QObject* parent);

    // Opens `menu`, one of the bar's.
    void open(QAction* menu);
    // Opens the bar's first menu (F10, or Alt pressed and let go alone).
    void openFirst();

private:
    void hideOnceDone();

    QMenuBar& bar_;
    std::function<bool()> inFullScreen_;
    QTimer watch_;
};

} // namespace mrkuz::ui
