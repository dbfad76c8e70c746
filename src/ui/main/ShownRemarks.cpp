/*
 * Looks up a remark's translation when it is to be shown, with the Polish text itself as the key
 * in the "Remark" context. The table changes nothing in that lookup: its macros leave the strings
 * as they are and mark them for Qt's extraction tool. A key must match its catalogue entry
 * exactly, spelling and spaces included, or the Polish text comes back untranslated.
 */
#include "ShownRemarks.h"

#include <QCoreApplication>
#include <string>

namespace mrkuz::ui {

namespace {
// The remarks of the rules, word for word, marked for translation.
constexpr const char* kRemarks[] = {
    QT_TRANSLATE_NOOP("Remark", "Nie mogę się spóźnić, a nie jestem gotowy do pracy !"),
    QT_TRANSLATE_NOOP("Remark", "Nareście jakaś wskazówka !"),
    QT_TRANSLATE_NOOP("Remark", "To działa !, Tylko co oznaczają te polecenia ?"),
    QT_TRANSLATE_NOOP("Remark", "Do czego może się przydać ta dyskietka ?"),
    QT_TRANSLATE_NOOP("Remark", "To chyba od mojej żony, ciekawe co ona chce ?"),
    QT_TRANSLATE_NOOP("Remark", "To jest pewnie to czego szukałem."),
    QT_TRANSLATE_NOOP("Remark", "Skąt to się wzięło ?"),
    QT_TRANSLATE_NOOP("Remark", "Nie cierpię takich prezentów !"),
    QT_TRANSLATE_NOOP("Remark", "Pora na śniadanie !"),
    QT_TRANSLATE_NOOP("Remark", "Co by tu dzisiaj zjeść ?"),
    QT_TRANSLATE_NOOP("Remark", "Gdzie jest ten czajnik ?"),
    QT_TRANSLATE_NOOP("Remark", "Wygląda smakowicie, a jak smakuje ?"),
    QT_TRANSLATE_NOOP("Remark", "Jakie dobre śniadanko !, Ale Już pora do pracy !"),
    QT_TRANSLATE_NOOP("Remark", "Czy ja zawsze, wszystkiego muszę szukać ?"),
    QT_TRANSLATE_NOOP("Remark", "Gdzie moja walizka i parasol ? Muszę poszukać !"),
    QT_TRANSLATE_NOOP("Remark", "O jej !  Nie mam klucza !"),
    QT_TRANSLATE_NOOP("Remark", "No to mam już wszystko . . ."),
    QT_TRANSLATE_NOOP("Remark", "Zdążyłęś ! Koniec Gry."),
    QT_TRANSLATE_NOOP("Remark", "Jeszcze tylko ta walizka . . ."),
    QT_TRANSLATE_NOOP("Remark", "Już najwyższa pora wyjść z domu !"),
    QT_TRANSLATE_NOOP("Remark", "Kto tak schował ten klucz ?"),
    QT_TRANSLATE_NOOP("Remark", "Po porannej toalecie od razu lepiej się czuję"),
    QT_TRANSLATE_NOOP("Remark", "Tu jest ciemno, nie mogę wejść !"),
    QT_TRANSLATE_NOOP("Remark", "No tak Mr Kuz, Znowu spóżnił się pan do pracy !"),
    QT_TRANSLATE_NOOP("Remark", "Gratuluję ! Dzisiaj nie spóźnisz się do pracy."),
};
} // namespace

QString shownRemark(std::string_view polish) {
    // A string_view need not end in a null character, which translate() relies on, hence the copy.
    const std::string text(polish);
    return QCoreApplication::translate("Remark", text.c_str());
}

// The entries are the Polish source texts, in the table's order, and not their translations;
// shownRemark() turns one into the current language. The span points at a constant array that
// lives as long as the program, so it may be kept.
std::span<const char* const> translatedRemarks() {
    return kRemarks;
}

} // namespace mrkuz::ui
