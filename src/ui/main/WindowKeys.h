#pragma once

#include <QtGlobal>
#include <iterator>

// Every key the game's window takes: the game's own and the additions. The
// "Klawisze" dialog shows the Polish columns (each translatable in the
// context "WindowKeys"), `mrkuz --help` the English ones. A key added to the
// window is added here, in the row of its neighbours.
namespace mrkuz {

struct WindowKey {
    const char* keys;        // the keys, as the dialog names them
    const char* what;        // what they do, in the dialog
    const char* keysEnglish; // the same for --help
    const char* whatEnglish;
};

inline constexpr WindowKey kWindowKeys[] = {
    {QT_TRANSLATE_NOOP("WindowKeys", "Strzałki w lewo i w prawo"),
     QT_TRANSLATE_NOOP("WindowKeys", "idzie"), "Left, Right", "walk"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Strzałki w górę i w dół"),
     QT_TRANSLATE_NOOP("WindowKeys", "schody i winda"), "Up, Down", "the stairs and the lift"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Spacja"),
     QT_TRANSLATE_NOOP("WindowKeys", "używa tego, przy czym stoi"), "Space",
     "use what he stands at"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Ctrl+N, F2"), QT_TRANSLATE_NOOP("WindowKeys", "START"),
     "Ctrl+N, F2", "START"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Tab, Enter"),
     QT_TRANSLATE_NOOP("WindowKeys", "do przycisku START i naciśnięcie go"), "Tab, Enter",
     "to the START button and press it"},
    {QT_TRANSLATE_NOOP("WindowKeys", "P, Pause"),
     QT_TRANSLATE_NOOP("WindowKeys", "pauza i gra dalej"), "P, Pause", "pause and go on"},
    {QT_TRANSLATE_NOOP("WindowKeys", "M"), QT_TRANSLATE_NOOP("WindowKeys", "dźwięk wył. i wł."),
     "M", "sound off and on"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Ctrl++, Ctrl+-"),
     QT_TRANSLATE_NOOP("WindowKeys", "większy i mniejszy"), "Ctrl++, Ctrl+-", "larger and smaller"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Ctrl+0"), QT_TRANSLATE_NOOP("WindowKeys", "100 %"), "Ctrl+0",
     "100 percent"},
    {QT_TRANSLATE_NOOP("WindowKeys", "F11"), QT_TRANSLATE_NOOP("WindowKeys", "pełny ekran"), "F11",
     "full screen and back"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Escape"),
     QT_TRANSLATE_NOOP("WindowKeys", "wyjście z pełnego ekranu, zamknięcie okna"), "Escape",
     "leave full screen, close a dialog"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Alt, F10"),
     QT_TRANSLATE_NOOP("WindowKeys", "menu na pełnym ekranie"), "Alt, F10",
     "the menus in full screen"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Menu, Shift+F10"),
     QT_TRANSLATE_NOOP("WindowKeys", "menu podręczne przy bohaterze"), "Menu, Shift+F10",
     "the context menu, at the hero"},
    {QT_TRANSLATE_NOOP("WindowKeys", "T"),
     QT_TRANSLATE_NOOP("WindowKeys", "czytnik ekranu: pozostały czas"), "T",
     "screen reader: the time left"},
    {QT_TRANSLATE_NOOP("WindowKeys", "E"),
     QT_TRANSLATE_NOOP("WindowKeys", "czytnik ekranu: co niesie"), "E",
     "screen reader: what he carries"},
    {QT_TRANSLATE_NOOP("WindowKeys", "G"),
     QT_TRANSLATE_NOOP("WindowKeys", "czytnik ekranu: gdzie jest"), "G",
     "screen reader: where he is"},
    {QT_TRANSLATE_NOOP("WindowKeys", "C"),
     QT_TRANSLATE_NOOP("WindowKeys", "czytnik ekranu: co dalej i jak tam dojść"), "C",
     "screen reader: what to do next and the way there"},
    {QT_TRANSLATE_NOOP("WindowKeys", "F1"), QT_TRANSLATE_NOOP("WindowKeys", "opis gry"), "F1",
     "the game's description"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Ctrl+R"), QT_TRANSLATE_NOOP("WindowKeys", "wyniki"), "Ctrl+R",
     "the results"},
    {QT_TRANSLATE_NOOP("WindowKeys", "Ctrl+Q"), QT_TRANSLATE_NOOP("WindowKeys", "koniec"), "Ctrl+Q",
     "quit"},
};

} // namespace mrkuz
