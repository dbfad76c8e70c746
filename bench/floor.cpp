// The floor: the barest Qt program with the game's kind of window, a main
// window of the same size with a menu bar and a status bar and nothing in it.
// No SDL, no pictures, nothing else: every figure of the game is given as a
// ratio to this program measured in the same run.
#include "Probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    mrkuz::bench::addFloorMenus(window);
    auto* client = new QWidget(&window);
    client->setFixedSize(745, 486);
    window.setCentralWidget(client);
    window.statusBar()->setFixedHeight(40);
    window.statusBar()->showMessage(QStringLiteral("floor"));
    window.show();
    return mrkuz::bench::runMode(argc, argv, window);
}
