// The game itself, built from the same libraries and set up exactly as the
// real program (src/app/main.cpp), with the benchmark modes of Probe.h and one
// of its own:
//   key [PRESSES [PERCENT]]
//                   under callgrind (--collect-atstart=no), counts the work of
//                   one press of the Right key with its repaint, against one
//                   blit of a full-scene picture onto the window and one
//                   repaint of the whole scene, and one tick of the clock with
//                   its repaint; each kind is dumped as its own part ("blit",
//                   "scene", "key", "tick"). The game is shown at PERCENT (100
//                   unless given).
#include "FontsAhead.h"
#include "GameWindows.h"
#include "IdleWork.h"
#include "Layout.h"
#include "Picture.h"
#include "Probe.h"
#include "Program.h"
#include "SceneView.h"
#include "SdlCuePlayer.h"
#include "SoundDir.h"

#include <QApplication>
#include <QBackingStore>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <valgrind/callgrind.h>

namespace {

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paint events and the pixels they cover while a part is measured.
class PaintCounter : public QObject {
public:
    int paints = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long long>(r.width()) * r.height();
        }
        return false;
    }
};

int measureKeys(mrkuz::ui::GameWindows& windows, int presses, int percent) {
    using namespace mrkuz::ui;
    TMainForm& form = windows.MainForm;
    form.setViewPercent(percent);
    settle(500);

    // The yardstick: the house, as the window rasterises it, copied onto the
    // window's backing store where the scene lies.
    const QPixmap house =
        rasterise(*ownPicture(mrkuz::Obj::ImageDom), kSceneSize, form.devicePixelRatioF());
    const QPoint sceneAt = form.centralWidget()->mapTo(&form, QPoint(0, 0));
    for (int i = 0; i < presses; ++i) {
        QPainter painter(form.backingStore()->paintDevice());
        CALLGRIND_TOGGLE_COLLECT;
        painter.drawPixmap(sceneAt, house);
        CALLGRIND_TOGGLE_COLLECT;
    }
    CALLGRIND_DUMP_STATS_AT("blit");

    PaintCounter counter;
    qApp->installEventFilter(&counter);
    for (int i = 0; i < presses; ++i) {
        CALLGRIND_TOGGLE_COLLECT;
        form.scene()->update();
        QCoreApplication::sendPostedEvents();
        CALLGRIND_TOGGLE_COLLECT;
    }
    CALLGRIND_DUMP_STATS_AT("scene");
    std::printf("scene-paints %d scene-pixels %lld\n", counter.paints / presses,
                counter.pixels / presses);
    counter.paints = 0;
    counter.pixels = 0;

    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    long long paints = 0, pixels = 0;
    for (int i = 0; i < presses; ++i) {
        // Each press from a standing hero: the walking tick and the release
        // of the previous step are done before it.
        settle(250);
        counter.paints = 0;
        counter.pixels = 0;
        const int xBefore = form.session().game().state().heroX;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        CALLGRIND_TOGGLE_COLLECT;
        QApplication::sendEvent(target, &press);
        // Larger than 100 % a widget's update goes to the view's scene, then
        // to the view, then to the window's painting, each a posted event.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
        CALLGRIND_TOGGLE_COLLECT;
        paints += counter.paints;
        pixels += counter.pixels;
        if (form.session().game().state().heroX == xBefore)
            std::fprintf(stderr, "press %d did not move the hero\n", i);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        QCoreApplication::sendPostedEvents();
    }
    CALLGRIND_DUMP_STATS_AT("key");
    std::printf("key-paints %.1f key-pixels %lld presses %d\n", double(paints) / presses,
                pixels / presses, presses);

    // A tick of the clock, as the session's own timer hands it over, with
    // its repaint: only the time bar changes.
    paints = pixels = 0;
    for (int i = 0; i < presses; ++i) {
        settle(50);
        counter.paints = 0;
        counter.pixels = 0;
        CALLGRIND_TOGGLE_COLLECT;
        form.session().apply(mrkuz::event::ClockTick{});
        QCoreApplication::sendPostedEvents();
        CALLGRIND_TOGGLE_COLLECT;
        paints += counter.paints;
        pixels += counter.pixels;
    }
    CALLGRIND_DUMP_STATS_AT("tick");
    qApp->removeEventFilter(&counter);
    std::printf("tick-paints %.1f tick-pixels %lld ticks %d\n", double(paints) / presses,
                pixels / presses, presses);
    std::fflush(stdout);
    _exit(0);
}

} // namespace

int main(int argc, char** argv) {
    mrkuz::FontsAhead fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MrKuz"));
    fonts.wait();

    mrkuz::Program program;
    program.start();
    mrkuz::ui::GameWindows& windows = program.windows;
    const auto settled = [] { return !mrkuz::ui::idle::pending(); };
    return mrkuz::bench::runMode(
        argc, argv, windows.MainForm,
        [&](const QString& mode) {
            if (mode != QLatin1String("key"))
                return -1;
            const int presses = argc > 2 ? std::atoi(argv[2]) : 10;
            const int percent = argc > 3 ? std::atoi(argv[3]) : 100;
            new mrkuz::bench::FirstFrameWatch(
                windows.MainForm, [&windows, presses, percent, settled] {
                    mrkuz::bench::whenSettled(settled, [&windows, presses, percent] {
                        measureKeys(windows, presses, percent);
                    });
                });
            return app.exec();
        },
        settled);
}
