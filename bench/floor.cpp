// The floor: the barest Qt program with the game's kind of window, a main
// window of the same size with a menu bar and a status bar and nothing in it.
// No SDL, no pictures, nothing else: every figure of the game is given as a
// ratio to this program measured in the same run.
#include "Probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Gra"));
    game->addAction(QStringLiteral("&Start"));
    game->addSeparator();
    game->addAction(QStringLiteral("&Zakończ"), &app, &QApplication::quit);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Pomoc"));
    help->addAction(QStringLiteral("&Pomoc"));
    help->addAction(QStringLiteral("&O programie"));
    auto* client = new QWidget(&window);
    client->setFixedSize(745, 486);
    window.setCentralWidget(client);
    window.statusBar()->setFixedHeight(40);
    window.statusBar()->showMessage(QStringLiteral("floor"));
    window.show();
    return mrkuz::bench::runMode(argc, argv, window);
}
