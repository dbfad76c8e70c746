/*
 * Pairs languages with their codes and switches the application between its built-in Polish texts
 * and one English translator, loaded on first need and then kept.
 */
#include "Language.h"

#include <QCoreApplication>

namespace mrkuz::ui {

QString codeOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("pl");
}

std::optional<Language> languageCoded(const QString& code) {
    for (Language language : kLanguages)
        if (code == codeOf(language))
            return language;
    // The match is exact, so "EN" or "en_GB" finds nothing.
    return std::nullopt;
}

QString translationsDir() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

bool Translations::available(Language language) {
    if (language == Language::Polish)
        return true;
    // Only success is remembered: a failed load is tried again on the next call.
    if (!englishLoaded_)
        englishLoaded_ = english_.load(QStringLiteral("mrkuz_en"), dir_);
    return englishLoaded_;
}

bool Translations::use(Language language) {
    if (language == current_)
        return true;
    if (language == Language::English) {
        // Returning before current_ changes keeps a repeated request from passing as already done.
        if (!available(language) || !QCoreApplication::installTranslator(&english_))
            return false;
    } else {
        QCoreApplication::removeTranslator(&english_);
    }
    current_ = language;
    return true;
}

} // namespace mrkuz::ui
