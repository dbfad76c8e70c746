// The yardstick of a walking key: the bare window of the floor at the game's
// size (or filling the screen, the game's client as large as fits), which at
// every press of the Right or Left key moves a picture of the hero's size ten pixels
// of the game that way and repaints only where it was and where it is: the ground
// under it and the picture, each a plain copy of pixels made at the size
// shown. What a game that repaints only what a step changes cannot do with
// less.
//
//   mrkuz-bench-hero run [--size PERCENT | --fullscreen]
#include "Probe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QtMath>
#include <algorithm>
#include <cstring>

namespace {

constexpr QSize kClient{745, 526}; // the scene and the status bar
constexpr QSize kHero{49, 81};
constexpr QPoint kHeroStart{100, 300};
constexpr int kStep = 10;

class Walk : public QWidget {
public:
    explicit Walk(qreal scale) : scale_(scale) {
        const QSize shown(qCeil(kClient.width() * scale), qCeil(kClient.height() * scale));
        setFixedSize(shown);
        setFocusPolicy(Qt::StrongFocus);
        // The ground and the hero, made once at the size shown, in the
        // window's own format.
        ground_ = QImage(shown, QImage::Format_ARGB32_Premultiplied);
        QPainter g(&ground_);
        g.fillRect(ground_.rect(), QColor(120, 160, 90));
        for (int y = 0; y < shown.height(); y += 16)
            g.fillRect(0, y, shown.width(), 4, QColor(100, 140, 80));
        hero_ = QImage(onScreen(QRect(QPoint(0, 0), kHero)).size(),
                       QImage::Format_ARGB32_Premultiplied);
        hero_.fill(Qt::transparent);
        QPainter h(&hero_);
        h.setRenderHint(QPainter::Antialiasing);
        h.setBrush(QColor(60, 60, 160));
        h.drawEllipse(hero_.rect().adjusted(2, 2, -2, -2));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Right && event->key() != Qt::Key_Left)
            return QWidget::keyPressEvent(event);
        const QRect was = onScreen(QRect(at_, kHero));
        at_.rx() += event->key() == Qt::Key_Right ? kStep : -kStep;
        at_.setX(std::clamp(at_.x(), 0, kClient.width() - kHero.width()));
        update(was);
        update(onScreen(QRect(at_, kHero)));
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& r : event->region())
            p.drawImage(r.topLeft(), ground_, r);
        const QRect hero = onScreen(QRect(at_, kHero));
        if (event->region().intersects(hero))
            p.drawImage(hero.topLeft(), hero_);
    }

private:
    QRect onScreen(QRect r) const {
        return QRect(qFloor(r.x() * scale_), qFloor(r.y() * scale_), qCeil(r.width() * scale_),
                     qCeil(r.height() * scale_));
    }

    qreal scale_;
    QImage ground_, hero_;
    QPoint at_ = kHeroStart;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int percent = 100;
    bool fullScreen = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            percent = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--fullscreen") == 0)
            fullScreen = true;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Hero"));
    mrkuz::bench::addFloorMenus(window);
    qreal scale = percent / 100.0;
    if (fullScreen) {
        const QSize screen = app.primaryScreen()->size();
        scale = std::min(qreal(screen.width()) / kClient.width(),
                         qreal(screen.height()) / kClient.height());
    }
    auto* walk = new Walk(scale);
    window.setCentralWidget(walk);
    walk->setFocus();
    if (fullScreen)
        window.showFullScreen();
    else
        window.show();
    return mrkuz::bench::runMode(argc, argv, window);
}
