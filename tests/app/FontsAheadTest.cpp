/*
 * Checks that Qt still lists font families after a FontsAhead has been made and waited for under a
 * NoNewThreads guard.
 */
#include "FontsAhead.h"

#include "NoNewThreads.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QtTest>

class FontsAheadTest : public QObject {
    Q_OBJECT

private slots:
    void withNoThreadToSpareTheToolkitReadsTheFontsItself() {
        {
            // Declared before fonts, so it is destroyed after it.
            const mrkuz::test::NoNewThreads noThreads;
            mrkuz::FontsAhead fonts;
            fonts.wait();
        }
        QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

QTEST_MAIN(FontsAheadTest)
#include "FontsAheadTest.moc"
