#include "KeptFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace mrkuz {

namespace {
const QString kScratchMarker = QStringLiteral(".mrkuz-scratch-");

QString why(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool processGone(const QString& pidText) {
    bool ok = false;
    const auto pid = static_cast<pid_t>(pidText.toLongLong(&ok));
    return ok && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// The file a save really replaces: `file` itself, or the regular file a
// link at `file` points to. Empty, with `problem` set, when there is none
// that may be replaced.
QString fileToReplace(const QString& file, QString& problem) {
    struct stat info {};
    const QByteArray path = QFile::encodeName(file);
    if (::lstat(path.constData(), &info) != 0)
        return errno == ENOENT ? file : (problem = why(errno), QString());
    QString target = file;
    if (S_ISLNK(info.st_mode)) {
        target = QFileInfo(file).canonicalFilePath();
        if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &info) != 0) {
            problem = QStringLiteral("it is a link to nothing");
            return {};
        }
    }
    if (!S_ISREG(info.st_mode)) {
        problem = S_ISDIR(info.st_mode) ? QStringLiteral("a folder of that name is in the way")
                                        : QStringLiteral("it is not a regular file");
        return {};
    }
    return target;
}

// Makes a new, empty scratch file beside `target`; -1 with errno set when
// none can be made.
int makeScratch(const QString& target, QString& scratch) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        scratch = target + kScratchMarker + QString::number(::getpid()) + QLatin1Char('-') + suffix;
        // Mode 0666 less the user's umask, as any new file of theirs.
        const int fd = ::open(QFile::encodeName(scratch).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of `bytes` and puts them on the disk; 0, or the error.
int writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        next += written;
        left -= written;
    }
    if (::fsync(fd) != 0)
        return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return errno;
    return info.st_size == bytes.size() ? 0 : EIO;
}
} // namespace

QString replaceKeptFile(const QString& file, const QByteArray& bytes) {
    QString problem;
    const QString target = fileToReplace(file, problem);
    if (target.isEmpty())
        return problem;
    QString scratch;
    const int fd = makeScratch(target, scratch);
    if (fd < 0)
        return why(errno);
    // The old file's permissions go over to the new one.
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    const QByteArray scratchPath = QFile::encodeName(scratch);
    if (error == 0 && ::rename(scratchPath.constData(), QFile::encodeName(target).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(scratchPath.constData());
        return why(error);
    }
    // The new name itself on the disk too, as far as the folder allows.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

void removeStaleScratchFiles(const QString& file) {
    QString problem;
    QString target = fileToReplace(file, problem);
    if (target.isEmpty())
        target = file;
    const QFileInfo info(target);
    const QString name = QRegularExpression::escape(info.fileName());
    // Ours: "<name>.mrkuz-scratch-<pid>-XXXXXX"; and those of earlier
    // versions of the game: "<name>.<pid>.new", with ".lock" and the like
    // after it.
    static const QString kOurs = QStringLiteral("^%1\\.mrkuz-scratch-(\\d+)-[A-Za-z0-9]{6}$");
    static const QString kEarlier = QStringLiteral("^%1\\.(\\d+)\\.new(\\.[A-Za-z0-9]+)?$");
    const QRegularExpression ours(kOurs.arg(name));
    const QRegularExpression earlier(kEarlier.arg(name));
    const auto found = info.absoluteDir().entryInfoList(
        {info.fileName() + QLatin1Char('.') + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& scratch : found) {
        auto match = ours.match(scratch.fileName());
        if (!match.hasMatch())
            match = earlier.match(scratch.fileName());
        if (match.hasMatch() && !scratch.isSymLink() && processGone(match.captured(1)))
            QFile::remove(scratch.absoluteFilePath());
    }
}

KeptFileLock::KeptFileLock(const QString& file) {
    fd_ = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    using namespace std::chrono;
    const auto giveUp = steady_clock::now() + seconds(1);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || steady_clock::now() > giveUp) {
            ::close(std::exchange(fd_, -1));
            return;
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
}

KeptFileLock::~KeptFileLock() {
    if (fd_ >= 0)
        ::close(fd_); // and with it the lock
}

} // namespace mrkuz
