// The About box: its waving animation, the clicks that start it, the OK
// button that trades places with "Reklama", and "Reklama" itself.
#include "AboutBox.h"
#include "Reklama.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace mrkuz::ui;

// Drives the About box one animation tick at a time and compares the picture on show, pixel by
// pixel, with the frames of its strip. Each test gets a new main window, box and advertisement
// from init, which puts the real timer's next tick a day away, so that a frame changes only when a
// test calls Timer1Timer. A run is started by activating the box or by a click, and read back as a
// list of frames. Other tests follow the two buttons, which change places or lead on to the
// advertisement, and check the layout of the labels.
class AboutBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<TAboutBox> box;
    // Built with a raw pointer to the box, so it has to go before the box does; being declared
    // after it also gives that order.
    std::unique_ptr<TReklama> reklama;

    // Frame k of the strip, in the strip's own pixels.
    QImage stripFrame(int k) const {
        // The strip is a column of square frames, so its width is also the height of a frame. With
        // a side of 60, frame 3 is the 60 rows from 180 on. Taking the side from the image keeps
        // this right for a strip drawn at a higher pixel ratio.
        const QImage& strip = box->ImageSource->picture();
        const int side = strip.width();
        return strip.copy(0, k * side, side, side);
    }

    // Frames of the same pose look alike: the look of frame k is the first
    // frame of the strip with the same pixels.
    int look(int k) const {
        // Frames are told apart by their pixels alone. If frames 2 and 5 were equal, look(5) would
        // be 2, and a frame with no earlier twin is its own look.
        for (int j = 0; j < k; ++j)
            if (stripFrame(j) == stripFrame(k))
                return j;
        return k;
    }
    // Expected lists go through here before they are compared, because shownFrame can't tell equal
    // frames apart and reports the first of them.
    QList<int> looks(const QList<int>& frames) const {
        QList<int> result;
        for (int k : frames)
            result << look(k);
        return result;
    }

    // The look that ImageTarget shows: -1 for none, -2 for a picture that is no
    // frame of the strip.
    int shownFrame() const {
        const QImage& shown = box->ImageTarget->picture();
        if (shown.isNull())
            return -1;
        const QImage& strip = box->ImageSource->picture();
        // Only a frame-sized square from the top left corner is compared, so the size of the
        // target's picture doesn't matter by itself.
        const QImage corner = shown.copy(0, 0, strip.width(), strip.width());
        // The search runs upwards and stops at the first match, so the result is already a look
        // and can be compared with look(k) directly.
        for (int k = 0; k < TAboutBox::StripFrames; ++k)
            if (corner == stripFrame(k))
                return k;
        return -2;
    }

    // Sends the activation event straight to the box, whose handler has run by the time this
    // returns. The box need not be shown, and no window system has to agree.
    void activate() {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(box.get(), &activation);
    }

    // Ticks until the run ends; returns the frames shown, one per tick.
    QList<int> tickToTheEnd() {
        QList<int> frames;
        // The timer's flag is read before each tick, so the tick that stops the timer still adds
        // its frame. The bound of 100 ends a run that would never stop; the list is then too long
        // and the comparison fails instead of the test hanging.
        while (box->Timer1->isActive() && frames.size() < 100) {
            box->Timer1Timer();
            frames << shownFrame();
        }
        return frames;
    }

    // Shows the box and lets the window system activate it, which also starts a run. A failing
    // QVERIFY returns from this helper, not from the test that called it.
    void presentAndWait() {
        box->present();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
    }

    // Both ends are included: framesFrom(1, 44) has 44 entries, and a first above last gives an
    // empty list.
    static QList<int> framesFrom(int first, int last) {
        QList<int> frames;
        for (int k = first; k <= last; ++k)
            frames << k;
        return frames;
    }

private slots:
    // Qt Test calls this before every test function and again for every data row, so no swapped
    // button or half-finished run carries over.
    void init() {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->resize(745, 520);
        box = std::make_unique<TAboutBox>();
        reklama = std::make_unique<TReklama>(box.get());
        // The interval and the stopped state are checked here because the line below replaces the
        // interval for the rest of the test.
        QCOMPARE(box->Timer1->interval(), 100);
        QVERIFY(!box->Timer1->isActive());
        // Ticks are driven by hand below; the real timer keeps only its
        // enabled flag, its ticks are kept out of the way.
        box->Timer1->setInterval(24 * 3600 * 1000);
    }
    // Goes in the reverse order of init, so that the advertisement never outlives the box it
    // points to.
    void cleanup() {
        reklama.reset();
        box.reset();
        mainWindow.reset();
    }

    void theStripHoldsFortyFiveFramesOfSixtyPixels() {
        const QImage& strip = box->ImageSource->picture();
        // isVisibleTo asks whether the strip would show if the box did, so the answer means
        // something while the box is still hidden.
        QVERIFY(!box->ImageSource->isVisibleTo(box.get()));
        // 45 frames of 60 make the 2700. The size is taken in device-independent pixels, so a
        // sharper strip passes too.
        QCOMPARE(strip.deviceIndependentSize().toSize(), QSize(60, 2700));
        QCOMPARE(box->ImageSource->geometry(), QRect(274, 7, 60, 2700));
        QCOMPARE(box->ImageTarget->geometry(), QRect(21, 24, 60, 60));
        QVERIFY(box->ImageTarget->picture().isNull());
    }

    // Each tick moves AniFrame on and shows that frame, so frame 0 is never part of a run. Tick 43
    // leaves the counter at 43; tick 44 shows frame 44, sets the counter back to 0 and stops the
    // timer. That is why the frames end in 44 but the counters in 0.
    void theFirstRunShowsFramesOneToFortyFourThenStops() {
        QCOMPARE(box->AniFrame, 0);
        presentAndWait(); // the showing activates the box
        QVERIFY(box->Timer1->isActive());
        QCOMPARE(box->AniFrame, 0);
        QCOMPARE(box->AniFrameWidth, 60);
        QCOMPARE(box->AniFrameHeight, 60);
        QCOMPARE(box->AniBitmap.deviceIndependentSize().toSize(), QSize(60, 2700));
        QCOMPARE(shownFrame(), -1); // empty until the first tick

        QList<int> frameNumbers;
        QList<int> frames;
        while (box->Timer1->isActive() && frames.size() < 100) {
            box->Timer1Timer();
            frames << shownFrame();
            frameNumbers << box->AniFrame;
        }
        QCOMPARE(frames, looks(framesFrom(1, 44)));
        QCOMPARE(frameNumbers, framesFrom(1, 43) << 0);
        QVERIFY(!box->Timer1->isActive());
        QCOMPARE(shownFrame(), look(44)); // the figure at rest stays on view
    }

    void eachActivationStartsTheRunAfresh() {
        activate();
        for (int i = 0; i < 10; ++i)
            box->Timer1Timer();
        QCOMPARE(box->AniFrame, 10);
        // The copy shares the old pixels and keeps them alive, so a new bitmap can't be given the
        // same address. Different addresses below therefore mean that the bitmap was really
        // replaced.
        const QImage oldWork = box->AniBitmap;

        activate(); // during a run: back to the start, on the same timer
        QCOMPARE(box->AniFrame, 0);
        QVERIFY(box->Timer1->isActive());
        QVERIFY(box->AniBitmap.constBits() != oldWork.constBits());
        QCOMPARE(shownFrame(), look(10)); // the display keeps its copy until the next tick
        QCOMPARE(tickToTheEnd(), looks(framesFrom(1, 44)));

        activate(); // after the run
        QCOMPARE(shownFrame(), look(44));
        QVERIFY(box->Timer1->isActive());
        QCOMPARE(tickToTheEnd(), looks(framesFrom(1, 44)));
    }

    // The second window is there to take the activation away. Losing it must not start a run; only
    // getting it back does.
    void comingBackFromTheMainWindowRestartsTheAnimation() {
        mainWindow->show();
        presentAndWait();
        tickToTheEnd();
        QVERIFY(!box->Timer1->isActive());

        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        QVERIFY(!box->Timer1->isActive());
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QVERIFY(box->Timer1->isActive());
        QCOMPARE(box->AniFrame, 0);
        box->Timer1Timer();
        // A plain 1 instead of look(1): this also demands that the first frame of a run differ
        // from frame 0, or shownFrame would answer 0.
        QCOMPARE(shownFrame(), 1);
    }

    // Hiding the box doesn't clear its picture, so the figure from the last run is seen until the
    // new run's first tick replaces it.
    void aLaterShowingKeepsTheLastFrameUntilTheFirstTick() {
        mainWindow->show();
        presentAndWait();
        tickToTheEnd();
        box->hide();
        // The main window takes over, as the window system has it when the
        // box goes away.
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        presentAndWait();
        QCOMPARE(shownFrame(), look(44));
        QVERIFY(box->Timer1->isActive());
        box->Timer1Timer();
        QCOMPARE(shownFrame(), 1);
    }

    void clicksAfterARunStartAnotherOnlyOffTheLabels_data() {
        // Rows name their targets as text because Qt Test builds the rows before init runs, when
        // there is no box to take pointers from.
        QTest::addColumn<QString>("target");
        // QPoint(0, 0) counts as null too, so a row can't ask for the target's very corner.
        QTest::addColumn<QPoint>("at"); // in the target; a null point for its middle
        QTest::addColumn<bool>("starts");
        QTest::newRow("the picture") << "ImageTarget" << QPoint() << true;
        QTest::newRow("the panel") << "Panel1" << QPoint(60, 100) << true;
        QTest::newRow("the window's free area") << "window" << QPoint(4, 200) << true;
        QTest::newRow("ProductName") << "ProductName" << QPoint() << false;
        QTest::newRow("Version") << "Version" << QPoint() << false;
        QTest::newRow("the notice") << "Copyright" << QPoint() << false;
        QTest::newRow("Comments") << "Comments" << QPoint() << false;
        QTest::newRow("Label1") << "Label1" << QPoint() << false;
        QTest::newRow("Label2") << "Label2" << QPoint() << false;
    }
    void clicksAfterARunStartAnotherOnlyOffTheLabels() {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        QFETCH(bool, starts);
        presentAndWait();
        tickToTheEnd();
        QVERIFY(!box->Timer1->isActive());

        const QMap<QString, QWidget*> targets = {
            {"window", box.get()},       {"ImageTarget", box->ImageTarget},
            {"Panel1", box->Panel1},     {"ProductName", box->ProductName},
            {"Version", box->Version},   {"Copyright", box->Copyright},
            {"Comments", box->Comments}, {"Label1", box->Label1},
            {"Label2", box->Label2},
        };
        QWidget* widget = targets.value(target);
        // A name missing from the map yields a null pointer, which stops the test here.
        QVERIFY(widget);
        // The spot clicked must be the target's own, not a control over it.
        const QPoint spot = at.isNull() ? widget->rect().center() : at;
        QCOMPARE(widget->childAt(spot), nullptr);

        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, spot);
        QCOMPARE(box->Timer1->isActive(), starts);
        // True in both cases: a finished run leaves the counter at 0 and a new one starts from 0.
        // Only the timer's flag shows whether the click counted.
        QCOMPARE(box->AniFrame, 0);
        QCOMPARE(shownFrame(), look(44));
        if (starts)
            QCOMPARE(tickToTheEnd(), looks(framesFrom(1, 44)));
    }

    // After five ticks the click handler is called directly and the picture is clicked as well.
    // Had either restarted the run, the counter would be 0 and the rest would begin at frame 1
    // instead of 6.
    void aClickDuringARunChangesNothing() {
        activate();
        for (int i = 0; i < 5; ++i)
            box->Timer1Timer();
        box->Panel1Click();
        QTest::mouseClick(box->ImageTarget, Qt::LeftButton);
        QCOMPARE(box->AniFrame, 5);
        QVERIFY(box->Timer1->isActive());
        QCOMPARE(tickToTheEnd(), looks(framesFrom(6, 44)));
    }

    void okTradesPlacesWithReklamaAndKeepsTheFocus_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Space") << "space";
    }
    void okTradesPlacesWithReklamaAndKeepsTheFocus() {
        QFETCH(QString, how);
        presentAndWait();
        QCOMPARE(QApplication::focusWidget(), box->BitBtn1); // first in the tab order
        QVERIFY(box->BitBtn1->isDefault());
        const QRect ok = box->BitBtn1->geometry();
        const QRect ad = box->BitBtn2->geometry();
        QCOMPARE(ok, QRect(24, 184, 97, 33));
        QCOMPARE(ad, QRect(144, 184, 99, 33));

        // Keys go to whatever has the focus, so the second press works only if OK kept the focus
        // while it moved.
        const auto press = [&] {
            if (how == "click")
                QTest::mouseClick(box->BitBtn1, Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget(),
                                how == "enter" ? Qt::Key_Return : Qt::Key_Space);
        };
        press();
        // Only the left edges are exchanged, 24 for 144. Each button keeps its own width, 97 for
        // OK and 99 for the other.
        QCOMPARE(box->BitBtn1->geometry(), QRect(144, 184, 97, 33));
        QCOMPARE(box->BitBtn2->geometry(), QRect(24, 184, 99, 33));
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::focusWidget(), box->BitBtn1);

        press();
        QCOMPARE(box->BitBtn1->geometry(), ok);
        QCOMPARE(box->BitBtn2->geometry(), ad);
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::focusWidget(), box->BitBtn1);
    }

    // The positions belong to the box object and not to one showing: neither hiding nor presenting
    // it puts the buttons back.
    void theButtonsStaySwappedAcrossShowings() {
        presentAndWait();
        box->BitBtn1Click();
        QTest::mouseClick(box->BitBtn2, Qt::LeftButton); // "Reklama" hides the box
        QVERIFY(box->isHidden());
        presentAndWait();
        QCOMPARE(box->BitBtn1->x(), 144);
        QCOMPARE(box->BitBtn2->x(), 24);
    }

    void reklamaOpensTheAdvertisementAndHidesTheBox() {
        presentAndWait();
        QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
        QVERIFY(box->isHidden());
        QVERIFY(reklama->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(reklama.get()));
    }

    // OK is the default button, yet Enter must go to the button that has the focus. A press of OK
    // would have moved it to 144, so its x of 24 is the evidence.
    void enterPressesTheFocusedButton() {
        presentAndWait();
        QTest::keyClick(box->BitBtn1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box->BitBtn2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(box->isHidden());
        QVERIFY(reklama->isVisible());
        QCOMPARE(box->BitBtn1->x(), 24); // OK was not pressed
    }

    void theButtonsCarryTheirCaptionsAndGlyphs() {
        QCOMPARE(box->BitBtn1->text(), QString("OK"));
        QCOMPARE(box->BitBtn2->text(), QString("Reklama"));
        QCOMPARE(box->BitBtn1->iconSize(), QSize(18, 18));
        QCOMPARE(box->BitBtn2->iconSize(), QSize(20, 20));
        QVERIFY(!box->BitBtn1->icon().isNull());
        QVERIFY(!box->BitBtn2->icon().isNull());
    }

    void theLabelsFitThePanel() {
        for (QLabel* label : {box->ProductName, box->Version, box->Copyright, box->Comments,
                              box->Label1, box->Label2}) {
            // The panel's area less two pixels on every side; for a panel w wide that is x from 2
            // to w - 3.
            QVERIFY2(
                QRect(QPoint(2, 2), box->Panel1->size() - QSize(4, 4)).contains(label->geometry()),
                qPrintable(label->text()));
            QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->text()));
        }
        QCOMPARE(box->Comments->width(), 137);
        QVERIFY(box->Comments->wordWrap());
    }

    // The one-line labels end where their boxes end, well inside the panel's
    // bevels, whatever the font makes of their text.
    void theOneLineLabelsKeepTheirBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::newRow("Label1") << "Label1" << QRect(112, 64, 127, 13);
        QTest::newRow("Version") << "Version" << QRect(112, 87, 62, 13);
    }
    void theOneLineLabelsKeepTheirBoxes() {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        // Looked up by object name, so the name set on the label must match the row. The fetched
        // rectangle hides the member called box, hence this->box.
        auto* label = this->box->Panel1->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->pos(), box.topLeft());
        QVERIFY2(label->width() <= box.width(), qPrintable(QString::number(label->width())));
        // The label may be narrower than its box, but not so narrow that its text is cut off.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        // QRect::right is left + width - 1, so Label1 ends at 112 + 127 - 1 = 238 and the panel
        // has to be at least 244 wide.
        QVERIFY(box.right() <= this->box->Panel1->width() - 2 - 4);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "test_about_box.moc"
