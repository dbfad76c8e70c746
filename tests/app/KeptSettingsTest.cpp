// The kept settings against what can go wrong on a player's disk: a full
// disk, a settings path that is not a plain file, and two copies of the game
// saving into one file.
#include "Program.h"
#include "Settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mrkuz;

namespace {

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Runs `check` in a child process with a mount namespace of its own, where
// `folder` is a small tmpfs. The child writes why it failed on its standard
// error and exits non-zero; 77 when no private tmpfs can be had here.
int inPrivateTmpfs(const QString& folder, int (*check)(const char* folder)) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // As root a mount namespace is enough; as anyone else a user
        // namespace comes with it.
        if (::unshare(CLONE_NEWNS) != 0) {
            const uid_t uid = ::getuid();
            const gid_t gid = ::getgid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                ::_exit(77);
            const auto put = [](const char* path, const QByteArray& text) {
                const int fd = ::open(path, O_WRONLY);
                const bool ok =
                    fd >= 0 && ::write(fd, text.constData(), text.size()) == text.size();
                if (fd >= 0)
                    ::close(fd);
                return ok;
            };
            if (!put("/proc/self/setgroups", "deny") ||
                !put("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
                ::_exit(77);
        }
        const QByteArray path = QFile::encodeName(folder);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(77);
        ::_exit(check(path.constData()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In the child: a good settings file, then the disk fills up, then a save.
int aSaveOnAFullDiskKeepsTheOldFile(const char* folder) {
    const QString file = QString::fromLocal8Bit(folder) + QStringLiteral("/mrkuz.ini");
    Settings before;
    before.viewPercent = 200;
    before.volume = 35;
    if (const QString why = saveSettings(before, file); !why.isEmpty()) {
        std::fprintf(stderr, "the first save failed: %s\n", qPrintable(why));
        return 1;
    }
    const QByteArray good = contents(file);
    // Fill what is left of the disk.
    const QByteArray filler = QByteArray(QString::fromLocal8Bit(folder).toLocal8Bit()) + "/filler";
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT, 0600);
    const QByteArray block(512, 'x');
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    ::close(fd);
    Settings after = before;
    after.viewPercent = 300;
    after.language = QStringLiteral("en");
    after.windowPlace = QPoint(1234, 567);
    const QString why = saveSettings(after, file);
    if (why != QString::fromLocal8Bit(std::strerror(ENOSPC))) {
        std::fprintf(stderr, "the save on a full disk said \"%s\"\n", qPrintable(why));
        return 1;
    }
    if (contents(file) != good) {
        std::fprintf(stderr, "the old file became \"%s\"\n", contents(file).constData());
        return 1;
    }
    const QStringList left = QDir(QString::fromLocal8Bit(folder)).entryList(QDir::Files);
    if (left != QStringList({"filler", "mrkuz.ini"})) {
        std::fprintf(stderr, "left in the folder: %s\n", qPrintable(left.join(' ')));
        return 1;
    }
    // Once there is room again, the save goes through.
    ::unlink(filler.constData());
    if (!saveSettings(after, file).isEmpty() || loadSettings(file) != after) {
        std::fprintf(stderr, "the save with room again failed\n");
        return 1;
    }
    return 0;
}

} // namespace

class KeptSettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    QString file() const { return config.filePath(QStringLiteral("mrkuz/mrkuz.ini")); }
    QString beside(const char* name) const {
        return config.filePath(QStringLiteral("mrkuz/") + QLatin1String(name));
    }

private slots:
    void initTestCase() {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init() {
        QDir(config.filePath(QStringLiteral("mrkuz"))).removeRecursively();
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("mrkuz"))));
    }

    void aSaveOnAFullDiskFailsAndLeavesTheOldFileAsItWas() {
        const QString disk = config.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        const int result = inPrivateTmpfs(disk, aSaveOnAFullDiskKeepsTheOldFile);
        if (result == 77)
            QSKIP("no private tmpfs can be mounted here (neither root nor user namespaces)");
        QCOMPARE(result, 0);
    }

    // A settings path that is not a regular file, or a link to one that is
    // not, is never replaced: the save says why and the thing stays.
    void aPathThatIsNotARegularFileIsNeverReplaced_data() {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("said");
        QTest::newRow("a link to a FIFO") << "fifo"
                                          << "it is not a regular file";
        QTest::newRow("a link to a device") << "device"
                                            << "it is not a regular file";
        QTest::newRow("a link to a folder") << "folder"
                                            << "a folder of that name is in the way";
        QTest::newRow("a link to nothing") << "nothing"
                                           << "it is a link to nothing";
        QTest::newRow("a FIFO itself") << "fifo itself"
                                       << "it is not a regular file";
    }
    void aPathThatIsNotARegularFileIsNeverReplaced() {
        QFETCH(QString, made);
        QFETCH(QString, said);
        const QString target = beside("target");
        const QByteArray targetPath = QFile::encodeName(target);
        const QByteArray filePath = QFile::encodeName(file());
        if (made.startsWith(QLatin1String("fifo")))
            QCOMPARE(::mkfifo(targetPath.constData(), 0600), 0);
        else if (made == QLatin1String("device") &&
                 ::mknod(targetPath.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no device node can be made here (not root)");
        else if (made == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(target));
        if (made == QLatin1String("fifo itself"))
            QCOMPARE(::rename(targetPath.constData(), filePath.constData()), 0);
        else
            QCOMPARE(::symlink(targetPath.constData(), filePath.constData()), 0);
        // What is there: the thing the link points to, or the FIFO itself.
        const QByteArray watched = made == QLatin1String("fifo itself") ? filePath : targetPath;
        struct stat before {};
        const bool there = ::stat(watched.constData(), &before) == 0;

        Settings s;
        s.volume = 40;
        QCOMPARE(saveSettings(s, file()), said);
        QCOMPARE(loadSettings(file()), Settings()); // and it is not read either
        struct stat after {};
        if (there) {
            QCOMPARE(::stat(watched.constData(), &after), 0);
            QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
            QCOMPARE(after.st_ino, before.st_ino);
        } else {
            QVERIFY(!QFileInfo::exists(target));
        }
        QCOMPARE(QDir(config.filePath(QStringLiteral("mrkuz")))
                     .entryList(QDir::Files | QDir::System | QDir::Hidden)
                     .filter(QStringLiteral("scratch")),
                 QStringList());
    }

    void aLinkToARegularFileKeepsTheLinkAndReplacesWhatItPointsTo() {
        const QString target = beside("elsewhere.ini");
        QFile made(target);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        QVERIFY(made.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::link(target, file()));
        Settings s;
        s.viewPercent = 150;
        QCOMPARE(saveSettings(s, file()), QString());
        QVERIFY(QFileInfo(file()).isSymLink());
        QCOMPARE(loadSettings(target), s);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u); // the file's own permissions stay
    }

    // Another copy's file of the same size, written within one tick of the
    // file clock, is read as it is now, not as it was read before.
    void aFileRewrittenWithTheSameSizeAndTimeIsReadAnew() {
        Settings s;
        s.volume = 70;
        QCOMPARE(saveSettings(s, file()), QString());
        QCOMPARE(loadSettings(file()).volume, 70);
        const QDateTime written = QFileInfo(file()).lastModified();
        s.volume = 25;
        QCOMPARE(saveSettings(s, file()), QString());
        QFile again(file());
        QVERIFY(again.open(QIODevice::ReadWrite));
        QVERIFY(again.setFileTime(written, QFileDevice::FileModificationTime));
        again.close();
        QCOMPARE(loadSettings(file()).volume, 25);
    }

    // Each copy of the game keeps what it changed: the second copy's sound
    // does not take back the first one's size, however stale its view of
    // the file is.
    void twoCopiesOfTheGameEachKeepWhatTheyChanged() {
        Settings kept;
        kept.volume = 70;
        kept.language = QStringLiteral("en");
        QCOMPARE(saveSettings(kept, file()), QString());
        {
            Program first;
            first.keepSettings({}, file());
            Program second;
            second.keepSettings({}, file());
            first.windows.MainForm.findChild<QAction*>("Widok150")->trigger();
            QCOMPARE(loadSettings(file()).viewPercent, 150);
            second.setMuted(true);
            QCOMPARE(loadSettings(file()).viewPercent, 150);
            first.setVolume(25);
            QVERIFY(loadSettings(file()).muted);
            QMetaObject::invokeMethod(qApp, "aboutToQuit"); // both close
        }
        Settings expected = kept;
        expected.viewPercent = 150;
        expected.muted = true;
        expected.volume = 25;
        QVERIFY2(loadSettings(file()) == expected, contents(file()).constData());
    }

    // The place is kept once the window has stayed there a moment, not only
    // as the game closes: a display that goes away takes nothing with it.
    void aPlaceIsKeptAsSoonAsTheWindowHasStayedThere() {
        Program p;
        p.keepSettings({}, file());
        p.start();
        QVERIFY(QTest::qWaitForWindowExposed(&p.windows.MainForm));
        p.windows.MainForm.move(400, 300);
        QTRY_COMPARE(loadSettings(file()).windowPlace, std::optional(QPoint(400, 300)));
    }

    // What a copy could not save (the disk was full) is saved at its next
    // change, still over what the other copy wrote meanwhile.
    void aChangeThatCouldNotBeSavedIsSavedLaterWithoutUndoingTheOtherCopy() {
        QCOMPARE(saveSettings(Settings(), file()), QString());
        Program first;
        first.keepSettings({}, file());
        Program second;
        second.keepSettings({}, file());
        // The file cannot be replaced for a moment: a folder stands in the way.
        QVERIFY(QFile::remove(file()));
        QVERIFY(QDir().mkpath(file()));
        first.setVolume(45);
        QVERIFY(QDir(file()).removeRecursively());
        second.windows.MainForm.findChild<QAction*>("Widok200")->trigger();
        first.setMuted(true);
        Settings expected;
        expected.viewPercent = 200;
        expected.volume = 45;
        expected.muted = true;
        QVERIFY2(loadSettings(file()) == expected, contents(file()).constData());
    }
};

QTEST_MAIN(KeptSettingsTest)
#include "KeptSettingsTest.moc"
