// The main window on a screen too small for the game at 100 %: a 640x480
// screen, or a 1280x1024 one that QT_SCALE_FACTOR=2 leaves 640x512 logical
// pixels of (the test runs on each, see CMakeLists.txt).
#include "Layout.h"
#include "MainForm.h"
#include "Pictures.h"
#include "SceneView.h"
#include "ScreenPixels.h"
#include "ShownGame.h"
#include "StatusPanel.h"
#include "ViewSizes.h"

#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <cmath>

using namespace mrkuz;
using namespace mrkuz::ui;

namespace {

// The mean difference of two pictures of the same size, per channel (0 to 255).
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class SmallScreenTest : public QObject, test::ShownGame {
    Q_OBJECT

    QScreen* screen() { return QGuiApplication::primaryScreen(); }
    QGraphicsView* view() { return form->centralWidget()->findChild<QGraphicsView*>(); }
    QAction* item(const char* name) { return form->findChild<QAction*>(QLatin1String(name)); }
    qreal ratio() { return form->viewScale() * form->devicePixelRatio(); }
    // The window's frame as the window system has it, with the window's size
    // as it is now.
    QRect outer() { return form->frameGeometry(); }
    // A rectangle of the window, in logical pixels, as the backing store
    // holds it, in its pixels.
    QRect onBackingStore(QRect inWindow) {
        const qreal dpr = form->devicePixelRatio();
        return QTransform::fromScale(dpr, dpr).mapRect(QRectF(inWindow)).toAlignedRect();
    }
    // Where a rectangle of the client (the game's coordinates) lies in the window.
    QRect inWindow(QRect clientRect) {
        const QRect inViewport = view()->mapFromScene(QRectF(clientRect)).boundingRect();
        return inViewport.translated(view()->viewport()->mapTo(form.get(), QPoint(0, 0)));
    }
    // The pixels that cover a rectangle of the client at the present scale,
    // rounded down: the part a rasterisation of its own must agree on.
    QSize coveredAt(QSize size) {
        return QSize(int(size.width() * ratio()), int(size.height() * ratio()));
    }
    void click(QPoint clientPoint, Qt::MouseButton button) {
        const QPoint shown = view()->mapFromScene(QPointF(clientPoint));
        QWidget* over = view()->viewport()->childAt(shown);
        QWidget* target = over ? over : view()->viewport();
        QTest::mouseClick(target, button, Qt::NoModifier,
                          target->mapFrom(view()->viewport(), shown));
    }

private slots:
    void initTestCase() {
        // The game at 100 % with its menu bar is 745x(526 + bar): too large here.
        QVERIFY(screen());
        const QSize logical = screen()->availableGeometry().size();
        QVERIFY2(logical.width() < 745 || logical.height() < 526 + 20,
                 qPrintable(QStringLiteral("%1x%2").arg(logical.width()).arg(logical.height())));
    }
    void init() { QVERIFY(showMainForm()); }
    void cleanup() { form.reset(); }

    void theWindowWithItsFrameOpensWhollyOnTheScreenAtTheLargestSizeThatFits() {
        QTRY_VERIFY(screen()->availableGeometry().contains(outer()));
        const int percent = form->viewPercent();
        QVERIFY2(percent < 100 && percent >= kLeastFittingPercent,
                 qPrintable(QString::number(percent)));
        QCOMPARE(form->viewChoice(), 100); // what the player asked for stays asked
        QCOMPARE(form->viewScale(), percent / 100.0);
        const QSize client(qRound(745 * percent / 100.0), qRound(526 * percent / 100.0));
        QCOMPARE(form->centralWidget()->size(), client);
        // One percent more would not fit.
        const QSize frame = outer().size() - form->size();
        const QSize larger(qRound(745 * (percent + 1) / 100.0),
                           qRound(526 * (percent + 1) / 100.0) + form->menuBar()->height());
        const QSize free = screen()->availableGeometry().size();
        QVERIFY(larger.width() + frame.width() > free.width() ||
                larger.height() + frame.height() > free.height());
        QCOMPARE(form->largestFittingPercent(), percent);
    }

    void theWholeGameIsDrawnOnTheScreenRasterisedAtItsShownSize() {
        QTRY_VERIFY(screen()->availableGeometry().contains(outer()));
        QCoreApplication::processEvents();
        const QImage screenPixels = test::pixelsOnScreen(*form);
        QCOMPARE(screenPixels.size(), onBackingStore(form->rect()).size());

        // The game as it draws itself at this scale: the status bar with
        // START, and the scene's pictures over it, each rasterised at it.
        // Against the game drawn at 100 % and made smaller, for comparison.
        const auto drawnAt = [this](qreal ratio, PictureStore& pictures) {
            QImage image(QSize(int(745 * ratio), int(526 * ratio)), QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            painter.scale(ratio, ratio);
            painter.save();
            painter.translate(0, kSceneSize.height());
            form->statusBar()->render(&painter);
            painter.restore();
            paintControls(painter, sceneLayers(), state(), pictures,
                          QRegion(QRect(QPoint(0, 0), kSceneSize)));
            return image;
        };
        PictureStore atThisScale(ratio());
        const QImage own = drawnAt(ratio(), atThisScale);
        PictureStore atFullSize(1.0);
        const QImage smaller =
            drawnAt(1.0, atFullSize)
                .scaled(own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        const QRect game(onBackingStore(inWindow(QRect(QPoint(0, 0), kClientSize))).topLeft(),
                         own.size());
        QVERIFY(QRect(QPoint(0, 0), screenPixels.size()).contains(game));
        const QImage shown = screenPixels.copy(game);
        const double toOwn = meanDifference(shown, own);
        const double toSmaller = meanDifference(shown, smaller);
        QVERIFY2(toOwn < 1.0, qPrintable(QString::number(toOwn)));
        QVERIFY2(toOwn * 3 < toSmaller,
                 qPrintable(QStringLiteral("%1 %2").arg(toOwn).arg(toSmaller)));
    }

    void clicksAndTheHerosLimitsAreThoseOf100() {
        QTRY_VERIFY(screen()->availableGeometry().contains(outer()));
        QVERIFY(view()); // the game shown smaller, through the scaled view
        // The rules see the window at 100 % with its frame, and the hero
        // stops where a game in such a window stops him.
        const int frameWidth = outer().width() - form->width();
        QCOMPARE(state().WindowWidth, 745 + frameWidth);
        test::RecordingCuePlayer otherSound;
        test::RecordingReporter otherErrors;
        GameSession atFullSize(otherSound, otherErrors, "SOUND/");
        atFullSize.setOuterWidth([&] { return 745 + frameWidth; });
        atFullSize.apply(event::Activate{});
        atFullSize.game().state().heroX = 600;
        state().heroX = 600;
        for (int i = 0; i < 20; ++i) {
            atFullSize.apply(event::KeyDown{key::kRight});
            atFullSize.apply(event::KeyUp{key::kRight});
            press(Qt::Key_Right);
        }
        QVERIFY(state().heroX > 600 && state().heroX < 745);
        QCOMPARE(state().heroX, atFullSize.game().state().heroX);
        click({400, 100}, Qt::RightButton); // the house
        QVERIFY(form->popupMenu()->isVisible());
        form->popupMenu()->hide();
        state().heroX = 300;
        click({30, 486 + 22}, Qt::LeftButton); // START
        QCOMPARE(sound.cues, std::vector<Cue>{Cue::Restart});
        QCOMPARE(state().heroX, 72);
    }

    void theViewMenuOffersNoSizeThatDoesNotFit() {
        const int percent = form->viewPercent();
        QMetaObject::invokeMethod(form->findChild<QMenu*>(QStringLiteral("Widok1")), "aboutToShow");
        for (const char* size :
             {"Widok100", "Widok150", "Widok200", "Widok300", "Powieksz", "Pomniejsz"})
            QVERIFY2(!item(size)->isEnabled(), size);
        QVERIFY(item("WidokNajwiekszy")->isEnabled());
        for (Qt::Key key : {Qt::Key_0, Qt::Key_Plus, Qt::Key_Minus}) {
            press(key, Qt::ControlModifier);
            QCOMPARE(form->viewPercent(), percent);
        }
        form->setViewPercent(200);
        QCOMPARE(form->viewPercent(), percent);
        QVERIFY(screen()->availableGeometry().contains(outer()));
    }

    void theWindowSaysOnceAtWhichSizeBelow100ItOpened() {
        startSession();
        form = std::make_unique<TMainForm>(*session);
        QSignalSpy said(form.get(), &TMainForm::openedAt);
        form->show();
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(said.at(0).at(0).toInt(), form->viewPercent());
        QVERIFY(form->viewPercent() < 100);
        form->setViewPercent(kLargestView);
        form->setFullScreenView(true);
        form->setFullScreenView(false);
        QCoreApplication::processEvents();
        QCOMPARE(said.size(), 1);
    }
};

QTEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
