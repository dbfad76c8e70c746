// The watch on the system's input devices follows their folder as it comes,
// goes and comes back. A temporary folder stands for /dev/input (and its
// parent for /dev); plain files stand for the device nodes.

#include "InputDeviceWatch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using mrkuz::input::InputDeviceWatch;

class InputDeviceWatchTest : public QObject {
    Q_OBJECT

    QTemporaryDir dev; // stands for /dev
    QString input() const { return dev.filePath(QStringLiteral("input")); }

    static bool make(const QString& file) { return QFile(file).open(QIODevice::WriteOnly); }

    // Does `step`, then waits for the watch to tell a change.
    static bool toldAfter(QSignalSpy& changes, const std::function<bool()>& step) {
        changes.clear();
        if (!step())
            return false;
        return changes.count() > 0 || changes.wait(5000);
    }

    // The watch tells a device coming into the folder, by-id/ being made
    // there (with the first device that has an id) and a controller's link
    // coming into that.
    void devicesAreTold(QSignalSpy& changes, const QString& device) {
        QVERIFY(toldAfter(changes, [&] { return make(input() + u'/' + device); }));
        if (!QDir(input()).exists(QStringLiteral("by-id")))
            QVERIFY(
                toldAfter(changes, [&] { return QDir(input()).mkdir(QStringLiteral("by-id")); }));
        QVERIFY(toldAfter(changes, [&] {
            return make(input() + QStringLiteral("/by-id/usb-Pad-") + device +
                        QStringLiteral("-joystick"));
        }));
    }

private slots:
    void init() { QVERIFY(dev.isValid()); }
    void cleanup() {
        QDir(input()).removeRecursively();
        QDir(dev.filePath(QStringLiteral("old"))).removeRecursively();
    }

    void aFolderMissingAtTheStartIsWatchedOnceItIsMade() {
        InputDeviceWatch watch(input());
        QSignalSpy changes(&watch, &InputDeviceWatch::changed);
        QVERIFY(
            toldAfter(changes, [&] { return QDir(dev.path()).mkdir(QStringLiteral("input")); }));
        devicesAreTold(changes, QStringLiteral("event3"));
    }

    void aFolderThatGoesAndComesBackIsWatchedAgain_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("removed and made again") << "remove";
        QTest::newRow("moved away and made again") << "move away";
        QTest::newRow("moved away and moved back") << "move back";
    }
    void aFolderThatGoesAndComesBackIsWatchedAgain() {
        QFETCH(QString, how);
        QVERIFY(QDir(dev.path()).mkdir(QStringLiteral("input")));
        InputDeviceWatch watch(input());
        QSignalSpy changes(&watch, &InputDeviceWatch::changed);
        devicesAreTold(changes, QStringLiteral("event3"));
        const QString old = dev.filePath(QStringLiteral("old"));
        QVERIFY(toldAfter(changes, [&] {
            return how == u"remove" ? QDir(input()).removeRecursively()
                                    : QDir(dev.path()).rename(input(), old);
        }));
        QVERIFY(toldAfter(changes, [&] {
            return how == u"move back" ? QDir(dev.path()).rename(old, input())
                                       : QDir(dev.path()).mkdir(QStringLiteral("input"));
        }));
        devicesAreTold(changes, QStringLiteral("event4"));
        // And once more.
        QVERIFY(toldAfter(changes, [&] { return QDir(input()).removeRecursively(); }));
        QVERIFY(
            toldAfter(changes, [&] { return QDir(dev.path()).mkdir(QStringLiteral("input")); }));
        devicesAreTold(changes, QStringLiteral("event5"));
    }
};

QTEST_GUILESS_MAIN(InputDeviceWatchTest)
#include "InputDeviceWatchTest.moc"
