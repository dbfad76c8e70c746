// The main window's texts in the language the player chose: the menus'
// captions, and the choice of language itself (Widok, "Język / Language").
#include "MainForm.h"
#include "PauseOverlay.h"
#include "SpokenStatus.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace mrkuz::ui {

namespace {

// The caption of a menu or menu item, by the item's name, with the key
// that the caption shows after a tab, if any.
struct Caption {
    const char* item;
    const char* text;
    QKeySequence::StandardKey shownKey = QKeySequence::UnknownKey;
};
const Caption kCaptions[] = {
    {"Gra1", QT_TRANSLATE_NOOP("Menu", "&Gra")},
    {"Start1", QT_TRANSLATE_NOOP("Menu", "&Start")},
    {"Pauza", QT_TRANSLATE_NOOP("Menu", "&Pauza")},
    {"Dzwiek1", QT_TRANSLATE_NOOP("Menu", "&Dźwięk")},
    {"Glosnosc1", QT_TRANSLATE_NOOP("Menu", "&Głośność")},
    {"DzwiekiOrientacyjne", QT_TRANSLATE_NOOP("Menu", "Dźwięki &orientacyjne")},
    {"SygnalCelu", QT_TRANSLATE_NOOP("Menu", "Sygnał &celu")},
    {"Czas1", QT_TRANSLATE_NOOP("Menu", "Cz&as")},
    {"Czas300", QT_TRANSLATE_NOOP("Menu", "&5 minut")},
    {"Czas450", QT_TRANSLATE_NOOP("Menu", "&7,5 minuty")},
    {"Czas600", QT_TRANSLATE_NOOP("Menu", "&10 minut")},
    {"CzasBezLimitu", QT_TRANSLATE_NOOP("Menu", "&Bez limitu")},
    {"Wyniki1", QT_TRANSLATE_NOOP("Menu", "&Wyniki")},
    {"Zakocz2", QT_TRANSLATE_NOOP("Menu", "&Zakończ")},
    {"Widok1", QT_TRANSLATE_NOOP("Menu", "&Widok")},
    {"WidokNajwiekszy", QT_TRANSLATE_NOOP("Menu", "Najwię&kszy")},
    {"Powieksz", QT_TRANSLATE_NOOP("Menu", "&Powiększ"), QKeySequence::ZoomIn},
    {"Pomniejsz", QT_TRANSLATE_NOOP("Menu", "Po&mniejsz"), QKeySequence::ZoomOut},
    {"PelnyEkran", QT_TRANSLATE_NOOP("Menu", "Pełny &ekran")},
    {"Pomoc1", QT_TRANSLATE_NOOP("Menu", "&Pomoc")},
    {"Pomoc2", QT_TRANSLATE_NOOP("Menu", "&Pomoc")},
    {"Klawisze1", QT_TRANSLATE_NOOP("Menu", "&Klawisze")},
    {"Oprogramie1", QT_TRANSLATE_NOOP("Menu", "&O programie")},
    {"Start2", QT_TRANSLATE_NOOP("Menu", "Start")},
    {"Use", QT_TRANSLATE_NOOP("Menu", "Użyj")},
    {"Pomoc3", QT_TRANSLATE_NOOP("Menu", "Pomoc")},
    {"N2", QT_TRANSLATE_NOOP("Menu", "Zakończ")},
};

// The choice of language reads the same in every language, and each
// language is named in its own.
struct LanguageItem {
    Language language;
    const char* item;
    const char* name;
};
constexpr LanguageItem kLanguageItems[] = {
    {Language::Polish, "JezykPolski", "Polski"},
    {Language::English, "JezykEnglish", "English"},
};

} // namespace

void TMainForm::showCaptions() {
    for (const Caption& caption : kCaptions) {
        QString text = QCoreApplication::translate("Menu", caption.text);
        if (caption.shownKey != QKeySequence::UnknownKey)
            text += u'\t' + QKeySequence(caption.shownKey).toString(QKeySequence::NativeText);
        const QLatin1String name(caption.item);
        if (auto* menu = findChild<QMenu*>(name))
            menu->setTitle(text);
        else if (auto* action = findChild<QAction*>(name))
            action->setText(text);
    }
}

void TMainForm::buildLanguageMenu(QMenu* view) {
    QMenu* languages = view->addMenu(QString::fromUtf8("&Język / Language"));
    languages->setObjectName(QStringLiteral("Jezyk1"));
    languages_ = new QActionGroup(this);
    for (const LanguageItem& item : kLanguageItems) {
        QAction* choice = languages->addAction(QString::fromUtf8(item.name));
        choice->setObjectName(QLatin1String(item.item));
        choice->setCheckable(true);
        choice->setChecked(item.language == translations_.current());
        // A language whose file is missing cannot be chosen.
        choice->setEnabled(translations_.available(item.language));
        choice->setData(static_cast<int>(item.language));
        languages_->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, language = item.language] {
            setLanguage(language);
            emit languageChanged();
        });
    }
}

bool TMainForm::setLanguage(Language language) {
    const bool taken = translations_.use(language);
    if (languages_)
        for (QAction* choice : languages_->actions())
            choice->setChecked(choice->data().toInt() == static_cast<int>(translations_.current()));
    // Qt tells the windows of the new language at the event loop's next
    // turn; this one and its controls show their texts at once.
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &changed);
    return taken;
}

void TMainForm::showTexts() {
    showCaptions();
    spoken_->mark(session_.shown());
}

} // namespace mrkuz::ui
