#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <optional>
#include <utility>

namespace mrkuz::ui {

// The languages the game's texts come in. Polish is the game's own, written
// into the program; English comes from a translation file (mrkuz_en.qm),
// taken only as the build made it (see TranslationSums.h).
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
    // Why a language's texts could not be had.
    enum class Fault {
        None,
        Unreadable, // no such file, not a file, or it cannot be read
        Damaged,    // not the file the build made
    };

    // The translation files are read from `dir`.
    explicit Translations(QString dir = translationsDir()) : dir_(std::move(dir)) {}

    // Whether the language's texts can be had (its file read and found
    // whole).
    bool available(Language language);
    // False, with the texts left as they were, when the language's file
    // cannot be read or is damaged.
    bool use(Language language);
    Language current() const { return current_; }

    // The language's translation file, and what was wrong with it when it
    // was last read (None for Polish, which has no file).
    QString file(Language language) const;
    Fault fault(Language language) const;

private:
    Fault readEnglish();

    QString dir_;
    QByteArray englishData_; // the translator reads its texts from here
    QTranslator english_;
    bool englishRead_ = false;
    Fault englishFault_ = Fault::None;
    Language current_ = Language::Polish;
};

} // namespace mrkuz::ui
