// The dialogs at the size the game is shown at: twice as large at 200 %, their
// pictures rasterised for that size, their buttons and keys as at 100 %, back
// to the very same pixels at 100 %, and always wholly on their screen.
#include "AboutBox.h"
#include "OKBottomDlg.h"
#include "Picture.h"
#include "Reklama.h"
#include "ScreenPixels.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>

using namespace mrkuz::ui;
using mrkuz::test::differingArea;
using mrkuz::test::pixelsOnScreen;

class DialogScale : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<TReklama> reklama;
    std::unique_ptr<TOKBottomDlg> description;

    TFixedDialog* dialog(const QString& name) const {
        if (name == "AboutBox")
            return about.get();
        if (name == "Reklama")
            return reklama.get();
        return description.get();
    }

    static void eachDialog() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("game description") << "OKBottomDlg" << QSize(505, 462);
        QTest::newRow("About box") << "AboutBox" << QSize(266, 225);
        QTest::newRow("advertisement") << "Reklama" << QSize(593, 441);
    }

    // What the window system holds of the dialog once it has painted it.
    static QImage shown(TFixedDialog& window) {
        QTest::qWait(50);
        QApplication::processEvents();
        return pixelsOnScreen(window);
    }

    static bool presented(TFixedDialog& window) {
        window.present();
        return QTest::qWaitForWindowExposed(&window);
    }

    // A picture rasterised for `size` at `ratio`, over the dialogs' face
    // colour, as the screen should show it.
    QImage onFace(const QImage& picture) const {
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(about->palette().color(QPalette::Button));
        QImage unscaled = picture;
        unscaled.setDevicePixelRatio(1);
        QPainter(&expected).drawImage(0, 0, unscaled);
        return expected;
    }

    static QPoint inDialog(const QWidget* control) {
        return control->mapTo(control->window(), QPoint(0, 0));
    }

private slots:
    void init() {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setGeometry(100, 100, 751, 578);
        about = std::make_unique<TAboutBox>(mainWindow.get());
        reklama = std::make_unique<TReklama>(about.get(), mainWindow.get());
        description = std::make_unique<TOKBottomDlg>(mainWindow.get());
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    }

    void cleanup() {
        description.reset();
        reklama.reset();
        about.reset();
        mainWindow.reset();
    }

    void atTwiceTheSizeADialogIsTwiceAsLargeWithLargerTexts_data() { eachDialog(); }
    void atTwiceTheSizeADialogIsTwiceAsLargeWithLargerTexts() {
        QFETCH(QString, name);
        QFETCH(QSize, clientSize);
        TFixedDialog& window = *dialog(name);
        QList<int> fontSizes;
        for (const QWidget* control : window.findChildren<QWidget*>())
            fontSizes << control->font().pixelSize();
        const QString readOut = window.readOut();

        window.setScaleSource([] { return 2.0; });
        QVERIFY(presented(window));
        QCOMPARE(window.size(), clientSize * 2);
        QCOMPARE(shown(window).size(), clientSize * 2);
        QCOMPARE(window.viewScale(), 2.0);
        const QList<QWidget*> controls = window.findChildren<QWidget*>();
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->font().pixelSize(), fontSizes[i] * 2);
        QCOMPARE(window.readOut(), readOut);
        QCOMPARE(window.accessibleDescription(), readOut);
    }

    void backAtFullSizeADialogShowsTheVeryPixelsItShowedBefore_data() { eachDialog(); }
    void backAtFullSizeADialogShowsTheVeryPixelsItShowedBefore() {
        QFETCH(QString, name);
        TFixedDialog& window = *dialog(name);
        QVERIFY(presented(window));
        // The About box's figure holds still in the frame it shows.
        QTest::qWait(250);
        about->Timer1->stop();
        const QImage before = shown(window);
        window.setViewScale(2.0);
        QCOMPARE(shown(window).size(), before.size() * 2);
        window.setViewScale(1.0);
        const QImage after = shown(window);
        QCOMPARE(differingArea(before, after), std::nullopt);
    }

    void theAdvertisementsTelevisionIsRasterisedForTwiceTheSize() {
        reklama->setViewScale(2.0);
        QVERIFY(presented(*reklama));
        const QString tv = QStringLiteral(":/art/dialogs/ReklamaImage1.svg");
        const QImage expected = onFace(rasterisedImage(tv, ownSize(tv), 2.0));
        const QRect box(inDialog(reklama->Image1), reklama->Image1->size());
        const QRect where(box.center() - QPoint(expected.width(), expected.height()) / 2 +
                              QPoint(1, 1),
                          expected.size());
        QCOMPARE(differingArea(shown(*reklama).copy(where), expected), std::nullopt);
    }

    // The box opened at 100 % shows a frame of its figure; at 200 % the same
    // frame is there rasterised for that size, and the next tick shows the
    // next frame at that size.
    void theAboutBoxsFigureFollowsTheSizeFrameByFrame() {
        QVERIFY(presented(*about));
        about->Timer1->stop();
        about->AniFrame = 9;
        about->Timer1Timer();
        about->setViewScale(2.0);
        const QImage strip =
            rasterisedImage(QStringLiteral(":/art/dialogs/AboutStrip.svg"), QSize(60, 2700), 2.0);
        const QRect box(inDialog(about->ImageTarget), about->ImageTarget->size());
        QCOMPARE(box.size(), QSize(120, 120));
        for (int frame : {10, 11}) {
            const QImage expected = onFace(strip.copy(0, frame * 120, 120, 120));
            QCOMPARE(differingArea(shown(*about).copy(box), expected), std::nullopt);
            about->Timer1Timer();
        }
    }

    void atTwiceTheSizeTheDescriptionsOkAnswersClickEnterAndSpace_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"click", "Enter", "Space"})
            QTest::newRow(how) << how;
    }
    void atTwiceTheSizeTheDescriptionsOkAnswersClickEnterAndSpace() {
        QFETCH(QString, how);
        description->setViewScale(2.0);
        QVERIFY(presented(*description));
        QVERIFY(QTest::qWaitForWindowActive(description.get()));
        QCOMPARE(description->OKBtn->geometry(), QRect(342, 870, 346, 50));
        if (how == "click")
            QTest::mouseClick(description->OKBtn, Qt::LeftButton);
        else
            QTest::keyClick(description->OKBtn, how == "Enter" ? Qt::Key_Return : Qt::Key_Space);
        QTRY_VERIFY(!description->isVisible());
    }

    // OK trades places with "Reklama" at the larger places; Tab reaches
    // "Reklama" and Space on it opens the advertisement, whose OK (Enter)
    // puts both away.
    void atTwiceTheSizeTheAboutBoxsButtonsWorkAsAtFullSize() {
        about->setScaleSource([] { return 2.0; });
        reklama->setScaleSource([] { return 2.0; });
        QVERIFY(presented(*about));
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
        QCOMPARE(about->BitBtn1->geometry(), QRect(48, 368, 194, 66));
        QCOMPARE(about->BitBtn1->iconSize(), QSize(36, 36));
        QTest::mouseClick(about->BitBtn1, Qt::LeftButton);
        QCOMPARE(about->BitBtn1->x(), 288);
        QCOMPARE(about->BitBtn2->x(), 48);
        QVERIFY(about->isVisible());
        QTest::keyClick(about->BitBtn1, Qt::Key_Space);
        QCOMPARE(about->BitBtn1->x(), 48);
        QCOMPARE(about->BitBtn2->x(), 288);
        // A size change keeps OK on the side it is on.
        QTest::mouseClick(about->BitBtn1, Qt::LeftButton);
        about->setViewScale(1.0);
        QCOMPARE(about->BitBtn1->x(), 144);
        about->setViewScale(2.0);
        QCOMPARE(about->BitBtn1->x(), 288);

        about->BitBtn1->setFocus();
        QTest::keyClick(about.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about->BitBtn2);
        QTest::keyClick(about->BitBtn2, Qt::Key_Space);
        QTRY_VERIFY(reklama->isVisible());
        QVERIFY(!about->isVisible());
        QCOMPARE(reklama->size(), QSize(1186, 882));
        QVERIFY(QTest::qWaitForWindowActive(reklama.get()));
        QTest::keyClick(reklama.get(), Qt::Key_Return);
        QTRY_VERIFY(!reklama->isVisible());
    }

    // Texts set anew (the player chose a language) are laid out for the size
    // the dialog is shown at.
    void aDialogAtTwiceTheSizeLaysOutNewTextsAtThatSize_data() { eachDialog(); }
    void aDialogAtTwiceTheSizeLaysOutNewTextsAtThatSize() {
        QFETCH(QString, name);
        TFixedDialog& window = *dialog(name);
        QList<QRect> laidOut;
        for (const QWidget* control : window.findChildren<QWidget*>())
            laidOut << control->geometry();
        window.setViewScale(2.0);
        QList<QRect> atTwice;
        for (const QWidget* control : window.findChildren<QWidget*>())
            atTwice << control->geometry();
        QEvent languageChange(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &languageChange);
        QCOMPARE(window.size(), window.minimumSize());
        QCOMPARE(window.viewScale(), 2.0);
        const QList<QWidget*> controls = window.findChildren<QWidget*>();
        // A text's box may differ by the rounding of its letters, no more.
        for (int i = 0; i < controls.size(); ++i) {
            const QRect now = controls[i]->geometry();
            QCOMPARE(now.topLeft(), atTwice[i].topLeft());
            QCOMPARE(now.height(), atTwice[i].height());
            QVERIFY2(std::abs(now.width() - atTwice[i].width()) <= 2,
                     qPrintable(controls[i]->objectName()));
        }
        window.setViewScale(1.0);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), laidOut[i]);
    }

    // A dialog open near the screen's corner when the game grows follows at
    // once and stays wholly on its screen; a size larger than the screen
    // takes the largest that fits.
    void aDialogThatGrowsStaysWhollyOnItsScreen() {
        QVERIFY(presented(*reklama));
        const QRect room = reklama->screen()->availableGeometry();
        reklama->move(room.right() - reklama->frameGeometry().width() - 10,
                      room.bottom() - reklama->frameGeometry().height() - 10);
        QTRY_VERIFY(room.contains(reklama->frameGeometry()));
        reklama->setViewScale(2.0);
        QCOMPARE(reklama->size(), QSize(1186, 882));
        QTRY_VERIFY(room.contains(reklama->frameGeometry()));
        reklama->setViewScale(10.0);
        QVERIFY(reklama->viewScale() > 2.0);
        QVERIFY(reklama->viewScale() < 10.0);
        QTRY_VERIFY(room.contains(reklama->frameGeometry()));
    }
};

QTEST_MAIN(DialogScale)
#include "test_dialog_scale.moc"
