// The advertisement "Reklama": its text column, its picture and its OK, which
// hides the About box as well.
#include "AboutBox.h"
#include "Fonts.h"
#include "Reklama.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace mrkuz::ui;

// Checks the advertisement's layout, fonts and picture, and then the ways of leaving it. Most
// tests of leaving it begin by opening it from the About box, which hides that box, and some
// present the box again so that both are open. That brings out the difference between the exits:
// OK hides both windows, while Escape or a close request hides the advertisement alone. Both
// windows are made anew for each test and each data row.
class Advertisement : public QObject {
    Q_OBJECT

    std::unique_ptr<TAboutBox> about;
    // Holds a pointer to the About box, through which OK can hide it, so it is made after the box
    // and destroyed before it.
    std::unique_ptr<TReklama> reklama;

    // The way the player gets here: the About box, then its "Reklama" button.
    void openFromTheAboutBox() {
        // The button is clicked only once the box is active, and the helper ends with the
        // advertisement active and the box hidden. Tests that need the box open have to present it
        // again.
        about->present();
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
        QTest::mouseClick(about->BitBtn2, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(reklama.get()));
        QVERIFY(about->isHidden());
    }

    // Turns a row's name into the control of the current test, since the rows are built before
    // init has made any. An unknown name gives null.
    QWidget* control(const QString& name) const {
        const QMap<QString, QWidget*> controls = {
            {"Label1", reklama->Label1},   {"Label2", reklama->Label2}, {"Label3", reklama->Label3},
            {"Label4", reklama->Label4},   {"Label5", reklama->Label5}, {"Label6", reklama->Label6},
            {"Label7", reklama->Label7},   {"Label8", reklama->Label8}, {"Label9", reklama->Label9},
            {"BitBtn1", reklama->BitBtn1},
        };
        return controls.value(name);
    }

private slots:
    void init() {
        about = std::make_unique<TAboutBox>();
        reklama = std::make_unique<TReklama>(about.get());
        about->Timer1->setInterval(24 * 3600 * 1000); // no animation ticks here
    }
    // The advertisement goes first because it was given the box's raw pointer.
    void cleanup() {
        reklama.reset();
        about.reset();
    }

    void theTextColumnIsCentredOnX428_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("top");
        QTest::addColumn<QFont>("font");
        QTest::newRow("Label1, the name") << "Label1" << 32 << serifFont(48);
        QTest::newRow("Label2, the services") << "Label2" << 96 << sansFont(23);
        QTest::newRow("Label3") << "Label3" << 144 << sansFont(19);
        QTest::newRow("Label4") << "Label4" << 176 << sansFont(19);
        QTest::newRow("Label5") << "Label5" << 208 << sansFont(19);
        QTest::newRow("Label6, the telephone") << "Label6" << 248 << sansFont(19);
        QTest::newRow("Label7, the town") << "Label7" << 280 << sansFont(16);
        QTest::newRow("Label8, the e-mail") << "Label8" << 312 << windowFont();
        QTest::newRow("Label9, the web") << "Label9" << 336 << windowFont();
        QTest::newRow("BitBtn1, OK") << "BitBtn1" << 360 << windowFont();
    }
    // Runs once for each control in the column. The expected fonts come from the same functions
    // that the program's code can use, and only family and pixel size are compared.
    void theTextColumnIsCentredOnX428() {
        QFETCH(QString, name);
        QFETCH(int, top);
        QFETCH(QFont, font);
        QWidget* w = control(name);
        QVERIFY(w);
        // Halved as a double, so an odd width keeps its half pixel: x 380 with width 97 has its
        // middle at 428.5. The range from 427 to 433 leaves room for text widths that vary with
        // the font.
        const double middle = w->x() + w->width() / 2.0;
        QVERIFY2(middle >= 427 && middle <= 433, qPrintable(QString("middle at %1").arg(middle)));
        QCOMPARE(w->y(), top);
        QCOMPARE(w->font().family(), font.family());
        QCOMPARE(w->font().pixelSize(), font.pixelSize());
        // The button fails this cast and skips the label checks, as its size doesn't follow from
        // its text.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QVERIFY(!label->text().isEmpty());
            // A label of fixed size could be centred and still cut its text off; size equal to the
            // hint rules that out.
            QCOMPARE(label->size(), label->sizeHint()); // sized to its text
            // inside the frame and clear of the picture's drawing
            QVERIFY(reklama->Bevel1->geometry().adjusted(2, 2, -2, -2).contains(label->geometry()));
        }
    }

    void theAdvertisementIsFictitious() {
        QVERIFY(reklama->Label6->text().contains("000 000 000"));
        QVERIFY(reklama->Label8->text().contains("example."));
        QVERIFY(reklama->Label9->text().contains("example."));
    }

    void thePictureStandsAtItsOwnSizeWithItsBackgroundClear() {
        QCOMPARE(reklama->Image1->geometry(), QRect(40, 32, 280, 377));
        const QImage& tv = reklama->Image1->picture();
        QCOMPARE(tv.deviceIndependentSize().toSize(), QSize(280, 377));
        // corners and the gap between the legs show the face colour beneath
        for (const QPoint p :
             {QPoint(0, 0), QPoint(279, 0), QPoint(0, 376), QPoint(279, 376), QPoint(140, 350)}) {
            // The points are in logical pixels and the image may be denser: at a ratio of 2, (279,
            // 0) is read at (558, 0).
            const QPoint px = p * tv.devicePixelRatio();
            QVERIFY2(qAlpha(tv.pixel(px)) == 0,
                     qPrintable(QString("at %1,%2").arg(p.x()).arg(p.y())));
        }
        QCOMPARE(qAlpha(tv.pixel(QPoint(130, 210) * tv.devicePixelRatio())), 255); // the screen

        // The picture starts at (40, 32), so (45, 36) is its own point (5, 4). Finding the form's
        // face colour there shows that the clear background also survives the painting, not just
        // the loading.
        const QImage shot = reklama->grab().toImage();
        const QColor face = reklama->palette().color(QPalette::Button);
        QCOMPARE(shot.pixelColor(QPoint(45, 36) * shot.devicePixelRatio()), face);
    }

    void theOkButtonIsTheOnlyStopAndEnterOrSpacePressIt_data() {
        QTest::addColumn<int>("key");
        // Qt has two codes here, Key_Enter for the keypad and Key_Return for the main key, and
        // both must work.
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void theOkButtonIsTheOnlyStopAndEnterOrSpacePressIt() {
        QFETCH(int, key);
        QCOMPARE(reklama->BitBtn1->text(), QString("OK"));
        QCOMPARE(reklama->BitBtn1->iconSize(), QSize(16, 16));
        QVERIFY(reklama->BitBtn1->isDefault());
        openFromTheAboutBox();
        QCOMPARE(QApplication::focusWidget(), reklama->BitBtn1);
        // With a single stop in the tab order, Tab comes round to the same button. The key below
        // is then sent to the focus widget, not to OK by name.
        QTest::keyClick(reklama->BitBtn1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), reklama->BitBtn1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(reklama->isHidden());
        QVERIFY(about->isHidden());
    }

    // The box is already hidden once the advertisement opens, so it is presented again first. Only
    // then does finding it hidden at the end show that OK did it.
    void okHidesTheAboutBoxReopenedMeanwhile() {
        openFromTheAboutBox();
        about->present();
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
        QVERIFY(reklama->isVisible());
        QTest::mouseClick(reklama->BitBtn1, Qt::LeftButton);
        QVERIFY(reklama->isHidden());
        QVERIFY(about->isHidden());
    }

    // Calls the handler directly with the box already hidden: hiding it twice must do no harm and
    // must not keep it from opening later.
    void okWithTheAboutBoxHiddenLeavesItHidden() {
        openFromTheAboutBox();
        reklama->BitBtn1Click();
        QVERIFY(reklama->isHidden());
        QVERIFY(about->isHidden());
        about->present(); // and the box opens again normally
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
    }

    void aCloseRequestOrEscapeHidesTheAdvertisementAlone_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close request") << false;
        QTest::newRow("Escape") << true;
    }
    void aCloseRequestOrEscapeHidesTheAdvertisementAlone() {
        QFETCH(bool, escape);
        openFromTheAboutBox();
        about->present();
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
        if (escape) {
            // Presenting the box took the activation, so the advertisement has to get it back
            // before Escape can reach it.
            reklama->present();
            QVERIFY(QTest::qWaitForWindowActive(reklama.get()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            QCloseEvent close;
            QApplication::sendEvent(reklama.get(), &close);
            // A close event starts out accepted. Finding it ignored shows that the form turned the
            // closing down and hid itself instead, so the same object can be presented again.
            QVERIFY(!close.isAccepted());
        }
        QVERIFY(reklama->isHidden());
        // This is where the two exits differ from OK, which would have hidden the box too.
        QVERIFY(about->isVisible());
    }
};

QTEST_MAIN(Advertisement)
#include "test_advertisement.moc"
