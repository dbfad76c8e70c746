/*
 * Switches the program's texts between the built-in Polish and an English translation file. use()
 * asks available(), which has readEnglish() load the file on first need and keeps the verdict in
 * englishFault_ for later calls. The bytes reach the translator only after their size and SHA-256
 * match the entry compiled into the program.
 */
#include "Language.h"

#include "TranslationSums.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mrkuz::ui {

namespace {
const char kEnglishFile[] = "mrkuz_en.qm";

const TranslationSum* sumOf(const char* file) {
    for (const TranslationSum& sum : translationSums())
        if (std::strcmp(sum.file, file) == 0)
            return &sum;
    return nullptr;
}
} // namespace

QString codeOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("pl");
}

// The match is exact and case-sensitive: "en" gives English, while "EN" or "en_GB" gives nullopt.
std::optional<Language> languageCoded(const QString& code) {
    for (Language language : kLanguages)
        if (code == codeOf(language))
            return language;
    return std::nullopt;
}

QString translationsDir() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString Translations::file(Language language) const {
    if (language == Language::Polish)
        return {};
    return dir_ + u'/' + QLatin1String(kEnglishFile);
}

// English also reports None before its first read, so the answer means something only after
// available() or use().
Translations::Fault Translations::fault(Language language) const {
    return language == Language::English ? englishFault_ : Fault::None;
}

Translations::Fault Translations::readEnglish() {
    const TranslationSum* sum = sumOf(kEnglishFile);
    if (sum == nullptr)
        return Fault::Damaged;
    // Not waiting on a FIFO put in the file's place; only a regular file of
    // the built size is read at all.
    const int fd = ::open(QFile::encodeName(file(Language::English)).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fault::Unreadable;
    // Checked through the open descriptor, not the path, so the answer is about the very file read
    // below.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fault::Unreadable;
    }
    if (info.st_size != sum->size) {
        ::close(fd);
        return Fault::Damaged;
    }
    QByteArray data(static_cast<qsizetype>(sum->size), Qt::Uninitialized);
    qsizetype got = 0;
    // One read may return fewer bytes than asked for. An error or an early end leaves got short,
    // which is reported as Unreadable below.
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got != data.size())
        return Fault::Unreadable;
    if (QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() != sum->sha256)
        return Fault::Damaged;
    // The translator keeps reading the bytes it is given: they stay here.
    englishData_ = std::move(data);
    if (!english_.load(reinterpret_cast<const uchar*>(englishData_.constData()),
                       static_cast<int>(englishData_.size()), dir_)) {
        englishData_.clear();
        return Fault::Damaged;
    }
    return Fault::None;
}

bool Translations::available(Language language) {
    if (language == Language::Polish)
        return true;
    // A failure is remembered too: a file put right later is not read again by this object.
    if (!englishRead_) {
        englishFault_ = readEnglish();
        englishRead_ = true;
    }
    return englishFault_ == Fault::None;
}

bool Translations::use(Language language) {
    if (language == current_)
        return true;
    if (language == Language::English) {
        // available() comes first because it loads english_. On failure current_ keeps its old
        // value, so a later call tries again to install.
        if (!available(language) || !QCoreApplication::installTranslator(&english_))
            return false;
    } else {
        QCoreApplication::removeTranslator(&english_);
    }
    current_ = language;
    return true;
}

} // namespace mrkuz::ui
