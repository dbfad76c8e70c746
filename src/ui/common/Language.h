#pragma once

#include <QString>
#include <QTranslator>
#include <optional>
#include <utility>

namespace mrkuz::ui {

// The languages the game's texts come in. Polish is the game's own, written
// into the program; English comes from a translation file (mrkuz_en.qm).
enum class Language { Polish, English };

inline constexpr Language kLanguages[] = {Language::Polish, Language::English};

// "pl" and "en", as the command line and the settings name them.
QString codeOf(Language language);
std::optional<Language> languageCoded(const QString& code);

// The folder of the translation files: "translations" beside the program's
// real file, wherever a link to it was started from.
QString translationsDir();

// The language the program's texts are shown in. Choosing another installs
// or removes its translator, and Qt then tells every window
// (QEvent::LanguageChange), which shows its texts anew.
class Translations {
public:
    // The translation files are read from `dir`.
    explicit Translations(QString dir = translationsDir()) : dir_(std::move(dir)) {}

    // Whether the language's texts can be had (its file read).
    bool available(Language language);
    // False, with the texts left as they were, when the language's file
    // cannot be read.
    bool use(Language language);
    Language current() const { return current_; }

private:
    QString dir_;
    QTranslator english_;
    bool englishLoaded_ = false;
    Language current_ = Language::Polish;
};

} // namespace mrkuz::ui
