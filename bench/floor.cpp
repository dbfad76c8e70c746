// The floor: the barest Qt program with the game's kind of window, a main
// window of the same size with a menu bar and a status bar and nothing in it.
// Every figure of the game is given as a ratio to this program measured in the
// same run. In its rss mode it also opens SDL audio, as the game does.
#include "Probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "rss") == 0) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            SDL_Init(SDL_INIT_AUDIO);
            Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
        }
    }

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
