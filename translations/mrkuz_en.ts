<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>Description</name>
    <message>
        <source>Opis gry</source>
        <translation>About the game</translation>
    </message>
    <message>
        <source> Mr Kuz nie może się spóźnić do pracy.  Przed wyjściem z domu musi zjeść </source>
        <translation> Mr Kuz must not be late for work.  Before he leaves the house he has to eat </translation>
    </message>
    <message>
        <source>śniadanie, skorzystać z łazienki, spakować potrzebne przedmioty do teczki.</source>
        <translation>his breakfast, use the bathroom and pack what he needs into his briefcase.</translation>
    </message>
    <message>
        <source>	Jeśli nie zdąży to linijka pokazująca upływ czasu się skończy i </source>
        <translation>	If he is too slow, the bar that shows the time passing runs out and </translation>
    </message>
    <message>
        <source>trzeba zaczynać od nowa. </source>
        <translation>the game begins all over again. </translation>
    </message>
    <message>
        <source>Opis klawiszy i menu</source>
        <translation>The keys and the menus</translation>
    </message>
    <message>
        <source>	Do poruszania  Mr  Kuza używa się klawiszy strzałek kursora.</source>
        <translation>	Mr Kuz is moved with the arrow keys.</translation>
    </message>
    <message>
        <source>Strzałka w lewo  - Idzie w lewo</source>
        <translation>Left arrow – Walks left</translation>
    </message>
    <message>
        <source>Strzałka w prawo – Idzie w prawo</source>
        <translation>Right arrow – Walks right</translation>
    </message>
    <message>
        <source>Strzałka w górę – schodami lub windą w górę</source>
        <translation>Up arrow – up the stairs or in the lift</translation>
    </message>
    <message>
        <source>Strzałka w dół – schodami lub windą w dół</source>
        <translation>Down arrow – down the stairs or in the lift</translation>
    </message>
    <message>
        <source>Klawisz Space – Użyj lub skorzystaj z przedmiotu</source>
        <translation>Space – Use, or make use of a thing</translation>
    </message>
    <message>
        <source>Menu podręczne (kliknij prawym przyciskiem myszy)</source>
        <translation>Context menu (click the right mouse button)</translation>
    </message>
    <message>
        <source>Start – Zaczyna grę od nowa</source>
        <translation>Start – Begins the game again</translation>
    </message>
    <message>
        <source>Użyj – Skorzystanie z przedmiotów</source>
        <translation>Use – Makes use of things</translation>
    </message>
    <message>
        <source>Zakończ – Kończy grę</source>
        <translation>Quit – Ends the game</translation>
    </message>
    <message>
        <source>Menu główne</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Gra – (jak w menu podręcznym)</source>
        <translation>Game – (as in the context menu)</translation>
    </message>
    <message>
        <source>Pomoc – Opis gry, Metryka gry, Reklama autora</source>
        <translation>Help – About the game, the game&apos;s details, the author&apos;s advert</translation>
    </message>
</context>
<context>
    <name>Guidance</name>
    <message>
        <source>komputer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>dyskietka</source>
        <translation>diskette</translation>
    </message>
    <message>
        <source>list</source>
        <translation>letter</translation>
    </message>
    <message>
        <source>lampa</source>
        <translation>lamp</translation>
    </message>
    <message>
        <source>bomba</source>
        <translation>bomb</translation>
    </message>
    <message>
        <source>zegar</source>
        <translation>clock</translation>
    </message>
    <message>
        <source>stół</source>
        <translation>table</translation>
    </message>
    <message>
        <source>czajnik</source>
        <translation>kettle</translation>
    </message>
    <message>
        <source>drzwi wyjściowe</source>
        <translation>front door</translation>
    </message>
    <message>
        <source>parasol</source>
        <translation>umbrella</translation>
    </message>
    <message>
        <source>teczka</source>
        <translation>briefcase</translation>
    </message>
    <message>
        <source>klucz</source>
        <translation>key</translation>
    </message>
    <message>
        <source>drzwi łazienki</source>
        <translation>bathroom door</translation>
    </message>
    <message>
        <source>wyjście z łazienki</source>
        <translation>way out of the bathroom</translation>
    </message>
    <message>
        <source>to samo piętro</source>
        <translation>this floor</translation>
    </message>
    <message>
        <source>piętro wyżej</source>
        <translation>one floor up</translation>
    </message>
    <message>
        <source>dwa piętra wyżej</source>
        <translation>two floors up</translation>
    </message>
    <message>
        <source>trzy piętra wyżej</source>
        <translation>three floors up</translation>
    </message>
    <message>
        <source>piętro niżej</source>
        <translation>one floor down</translation>
    </message>
    <message>
        <source>dwa piętra niżej</source>
        <translation>two floors down</translation>
    </message>
    <message>
        <source>trzy piętra niżej</source>
        <translation>three floors down</translation>
    </message>
    <message>
        <source>tutaj</source>
        <translation>here</translation>
    </message>
    <message>
        <source>%1 w lewo</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>%1 w prawo</source>
        <translation>%1 right</translation>
    </message>
    <message>
        <source>tutaj, Spacja</source>
        <translation>here, Space</translation>
    </message>
    <message>
        <source>, potem Spacja</source>
        <translation>, then Space</translation>
    </message>
    <message>
        <source>schody</source>
        <translation>stairs</translation>
    </message>
    <message>
        <source>winda</source>
        <translation>lift</translation>
    </message>
    <message>
        <source> w górę</source>
        <translation> up</translation>
    </message>
    <message>
        <source> w dół</source>
        <translation> down</translation>
    </message>
    <message>
        <source>1 krok</source>
        <translation>1 step</translation>
    </message>
    <message>
        <source>%1 kroki</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>%1 kroków</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>: Spacja</source>
        <translation>: Space</translation>
    </message>
    <message>
        <source>wyjście z łazienki, Spacja</source>
        <translation>way out of the bathroom, Space</translation>
    </message>
    <message>
        <source>%1, Spacja</source>
        <translation>%1, Space</translation>
    </message>
    <message>
        <source>schody w górę</source>
        <translation>stairs up</translation>
    </message>
    <message>
        <source>schody w dół</source>
        <translation>stairs down</translation>
    </message>
    <message>
        <source>Nie żyjesz. Koniec gry, START zaczyna od nowa</source>
        <translation>You&apos;re dead. Game over, START begins again</translation>
    </message>
    <message>
        <source>Wygrałeś! Koniec gry, START zaczyna od nowa</source>
        <translation>You won! Game over, START begins again</translation>
    </message>
    <message>
        <source>Koniec gry, START zaczyna od nowa</source>
        <translation>Game over, START begins again</translation>
    </message>
    <message>
        <source>ściana</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>Koniec gry: nie żyjesz. START zaczyna od nowa</source>
        <translation>Game over: you&apos;re dead. START begins again</translation>
    </message>
    <message>
        <source>Koniec gry: wygrałeś! START zaczyna od nowa</source>
        <translation>Game over: you won! START begins again</translation>
    </message>
    <message>
        <source>Koniec gry: spóźniłeś się do pracy. START zaczyna od nowa</source>
        <translation>Game over: you were late for work. START begins again</translation>
    </message>
    <message>
        <source>w łazience, wyjście: Spacja</source>
        <translation>in the bathroom, the way out: Space</translation>
    </message>
    <message>
        <source>Tu nie ma nic do użycia</source>
        <translation>Nothing to use here</translation>
    </message>
    <message>
        <source>Tu nie ma schodów ani windy</source>
        <translation>No stairs or lift here</translation>
    </message>
    <message>
        <source>Stąd nie ma drogi w górę</source>
        <translation>No way up from here</translation>
    </message>
    <message>
        <source>Stąd nie ma drogi w dół</source>
        <translation>No way down from here</translation>
    </message>
    <message>
        <source>, przy drzwiach wyjściowych</source>
        <translation>, by the front door</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Gra</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Pauza</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Dźwięk</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <source>&amp;Głośność</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;Zakończ</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Po&amp;mniejsz</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Pełny &amp;ekran</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;O programie</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Użyj</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Najwię&amp;kszy</source>
        <translation>&amp;Largest</translation>
    </message>
    <message>
        <source>&amp;Powiększ</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>&amp;Klawisze</source>
        <translation>&amp;Keys</translation>
    </message>
    <message>
        <source>Dźwięki &amp;orientacyjne</source>
        <translation>&amp;Audio Guide</translation>
    </message>
    <message>
        <source>Sygnał &amp;celu</source>
        <translation>Goal &amp;Beacon</translation>
    </message>
    <message>
        <source>Cz&amp;as</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>&amp;5 minut</source>
        <translation>&amp;5 minutes</translation>
    </message>
    <message>
        <source>&amp;7,5 minuty</source>
        <translation>&amp;7.5 minutes</translation>
    </message>
    <message>
        <source>&amp;10 minut</source>
        <translation>&amp;10 minutes</translation>
    </message>
    <message>
        <source>&amp;Bez limitu</source>
        <translation>&amp;No limit</translation>
    </message>
    <message>
        <source>&amp;Wyniki</source>
        <translation>&amp;Results</translation>
    </message>
</context>
<context>
    <name>Remark</name>
    <message>
        <source>Nie mogę się spóźnić, a nie jestem gotowy do pracy !</source>
        <translation>I mustn&apos;t be late, and I&apos;m not ready for work!</translation>
    </message>
    <message>
        <source>Nareście jakaś wskazówka !</source>
        <translation>At last, a clue!</translation>
    </message>
    <message>
        <source>To działa !, Tylko co oznaczają te polecenia ?</source>
        <translation>It works! But what do these orders mean?</translation>
    </message>
    <message>
        <source>Do czego może się przydać ta dyskietka ?</source>
        <translation>What could this diskette be good for?</translation>
    </message>
    <message>
        <source>To chyba od mojej żony, ciekawe co ona chce ?</source>
        <translation>It&apos;s from my wife, I think. What does she want?</translation>
    </message>
    <message>
        <source>To jest pewnie to czego szukałem.</source>
        <translation>This must be what I was looking for.</translation>
    </message>
    <message>
        <source>Skąt to się wzięło ?</source>
        <translation>Where did that come from?</translation>
    </message>
    <message>
        <source>Nie cierpię takich prezentów !</source>
        <translation>I hate presents like that!</translation>
    </message>
    <message>
        <source>Pora na śniadanie !</source>
        <translation>Time for breakfast!</translation>
    </message>
    <message>
        <source>Co by tu dzisiaj zjeść ?</source>
        <translation>What shall I have today?</translation>
    </message>
    <message>
        <source>Gdzie jest ten czajnik ?</source>
        <translation>Where is that kettle?</translation>
    </message>
    <message>
        <source>Wygląda smakowicie, a jak smakuje ?</source>
        <translation>Looks tasty, but how does it taste?</translation>
    </message>
    <message>
        <source>Jakie dobre śniadanko !, Ale Już pora do pracy !</source>
        <translation>What a lovely breakfast! But now, off to work!</translation>
    </message>
    <message>
        <source>Czy ja zawsze, wszystkiego muszę szukać ?</source>
        <translation>Must I always look for everything?</translation>
    </message>
    <message>
        <source>Gdzie moja walizka i parasol ? Muszę poszukać !</source>
        <translation>Where are my case and umbrella? I must look!</translation>
    </message>
    <message>
        <source>O jej !  Nie mam klucza !</source>
        <translation>Oh dear!  I haven&apos;t got the key!</translation>
    </message>
    <message>
        <source>No to mam już wszystko . . .</source>
        <translation>Well, now I&apos;ve got everything . . .</translation>
    </message>
    <message>
        <source>Zdążyłęś ! Koniec Gry.</source>
        <translation>You made it! Game Over.</translation>
    </message>
    <message>
        <source>Jeszcze tylko ta walizka . . .</source>
        <translation>Only the case to go . . .</translation>
    </message>
    <message>
        <source>Już najwyższa pora wyjść z domu !</source>
        <translation>It&apos;s high time I left the house!</translation>
    </message>
    <message>
        <source>Kto tak schował ten klucz ?</source>
        <translation>Who on earth hid this key?</translation>
    </message>
    <message>
        <source>Po porannej toalecie od razu lepiej się czuję</source>
        <translation>I feel better at once after a morning wash</translation>
    </message>
    <message>
        <source>Tu jest ciemno, nie mogę wejść !</source>
        <translation>It&apos;s dark in here, I can&apos;t go in!</translation>
    </message>
    <message>
        <source>No tak Mr Kuz, Znowu spóżnił się pan do pracy !</source>
        <translation>Well, Mr Kuz, late for work again!</translation>
    </message>
    <message>
        <source>Gratuluję ! Dzisiaj nie spóźnisz się do pracy.</source>
        <translation>Congratulations! You won&apos;t be late for work today.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>dyskietka</source>
        <translation>diskette</translation>
    </message>
    <message>
        <source>list</source>
        <translation>letter</translation>
    </message>
    <message>
        <source>lampa</source>
        <translation>lamp</translation>
    </message>
    <message>
        <source>zegar</source>
        <translation>clock</translation>
    </message>
    <message>
        <source>czajnik</source>
        <translation>kettle</translation>
    </message>
    <message>
        <source>parasol</source>
        <translation>umbrella</translation>
    </message>
    <message>
        <source>teczka</source>
        <translation>briefcase</translation>
    </message>
    <message>
        <source>klucz</source>
        <translation>key</translation>
    </message>
    <message>
        <source>śniadanie</source>
        <translation>breakfast</translation>
    </message>
    <message>
        <source>bomba</source>
        <translation>bomb</translation>
    </message>
    <message>
        <source>wybuchła bomba</source>
        <translation>exploded bomb</translation>
    </message>
    <message>
        <source>jabłko</source>
        <translation>apple</translation>
    </message>
    <message>
        <source>komputer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>sedes</source>
        <translation>toilet</translation>
    </message>
    <message>
        <source>zjedzone śniadanie</source>
        <translation>eaten breakfast</translation>
    </message>
    <message>
        <source>poddasze</source>
        <translation>attic</translation>
    </message>
    <message>
        <source>sypialnia</source>
        <translation>bedroom</translation>
    </message>
    <message>
        <source>drugie piętro</source>
        <translation>second floor</translation>
    </message>
    <message>
        <source>salon</source>
        <translation>living room</translation>
    </message>
    <message>
        <source>pierwsze piętro</source>
        <translation>first floor</translation>
    </message>
    <message>
        <source>kuchnia</source>
        <translation>kitchen</translation>
    </message>
    <message>
        <source>jadalnia</source>
        <translation>dining room</translation>
    </message>
    <message>
        <source>parter</source>
        <translation>ground floor</translation>
    </message>
    <message>
        <source>przedpokój</source>
        <translation>hall</translation>
    </message>
    <message>
        <source>korytarz</source>
        <translation>corridor</translation>
    </message>
    <message>
        <source>szef</source>
        <translation>boss</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>house</translation>
    </message>
    <message>
        <source>łazienka</source>
        <translation>bathroom</translation>
    </message>
    <message>
        <source>przed domem</source>
        <translation>outside the house</translation>
    </message>
    <message>
        <source>Zostało %1 s</source>
        <translation>%1 s left</translation>
    </message>
    <message>
        <source>Nic nie niosę</source>
        <translation>I&apos;m carrying nothing</translation>
    </message>
    <message>
        <source>Niosę: </source>
        <translation>I&apos;m carrying: </translation>
    </message>
    <message>
        <source>w łazience</source>
        <translation>in the bathroom</translation>
    </message>
    <message>
        <source>przy schodach</source>
        <translation>at the stairs</translation>
    </message>
    <message>
        <source>przy windzie</source>
        <translation>at the lift</translation>
    </message>
    <message>
        <source>u szefa, koniec gry</source>
        <translation>at the boss&apos;s, game over</translation>
    </message>
    <message>
        <source>nie żyjesz, koniec gry</source>
        <translation>you&apos;re dead, game over</translation>
    </message>
    <message>
        <source>Czas bez limitu</source>
        <translation>No time limit</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Strzałki w lewo i w prawo</source>
        <translation>Left and right arrows</translation>
    </message>
    <message>
        <source>idzie</source>
        <translation>walk</translation>
    </message>
    <message>
        <source>Strzałki w górę i w dół</source>
        <translation>Up and down arrows</translation>
    </message>
    <message>
        <source>schody i winda</source>
        <translation>the stairs and the lift</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>używa tego, przy czym stoi</source>
        <translation>use what he stands at</translation>
    </message>
    <message>
        <source>Ctrl+N, F2</source>
        <translation>Ctrl+N, F2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Tab, Enter</source>
        <translation>Tab, Enter</translation>
    </message>
    <message>
        <source>do przycisku START i naciśnięcie go</source>
        <translation>to the START button and press it</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>pauza i gra dalej</source>
        <translation>pause and go on</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>dźwięk wył. i wł.</source>
        <translation>sound off and on</translation>
    </message>
    <message>
        <source>Ctrl++, Ctrl+-</source>
        <translation>Ctrl++, Ctrl+-</translation>
    </message>
    <message>
        <source>większy i mniejszy</source>
        <translation>larger and smaller</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>full screen and back</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>wyjście z pełnego ekranu, zamknięcie okna</source>
        <translation>leave full screen, close a dialog</translation>
    </message>
    <message>
        <source>Alt, F10</source>
        <translation>Alt, F10</translation>
    </message>
    <message>
        <source>menu na pełnym ekranie</source>
        <translation>the menus in full screen</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>menu podręczne przy bohaterze</source>
        <translation>the context menu, at the hero</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>czytnik ekranu: pozostały czas</source>
        <translation>screen reader: the time left</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>czytnik ekranu: co niesie</source>
        <translation>screen reader: what he carries</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>czytnik ekranu: gdzie jest</source>
        <translation>screen reader: where he is</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>opis gry</source>
        <translation>the game&apos;s description</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>koniec</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>czytnik ekranu: co dalej i jak tam dojść</source>
        <translation>screen reader: what to do next and the way there</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>wyniki</source>
        <translation>the results</translation>
    </message>
</context>
<context>
    <name>mrkuz::ui::KeysDialog</name>
    <message>
        <source>Klawisz</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Działanie</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Keys</translation>
    </message>
</context>
<context>
    <name>mrkuz::ui::PauseOverlay</name>
    <message>
        <source>Pauza</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Naciśnij P, aby grać dalej</source>
        <translation>Press P to play on</translation>
    </message>
</context>
<context>
    <name>mrkuz::ui::SoundControl</name>
    <message>
        <source>Dźwięk włączony</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Dźwięk wyłączony</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Głośność %1 %</source>
        <translation>Volume %1 %</translation>
    </message>
</context>
<context>
    <name>mrkuz::ui::StatusPanel</name>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Nowy rekord: %1 s w zapasie</source>
        <translation>New record: %1 s to spare</translation>
    </message>
</context>
<context>
    <name>mrkuz::ui::TAboutBox</name>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Gra przygodowa, Freeware</source>
        <translation>Adventure game, Freeware</translation>
    </message>
    <message>
        <source>Reklama</source>
        <translation>Advert</translation>
    </message>
</context>
<context>
    <name>mrkuz::ui::TMainForm</name>
    <message>
        <source>Dźwięki orientacyjne włączone</source>
        <translation>Audio guide on</translation>
    </message>
    <message>
        <source>Dźwięki orientacyjne wyłączone</source>
        <translation>Audio guide off</translation>
    </message>
    <message>
        <source>Sygnał celu włączony</source>
        <translation>Goal beacon on</translation>
    </message>
    <message>
        <source>Sygnał celu wyłączony</source>
        <translation>Goal beacon off</translation>
    </message>
    <message>
        <source>Widok %1 %</source>
        <translation>View %1 %</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Gra wznowiona</source>
        <translation>Game resumed</translation>
    </message>
    <message>
        <source>Czas: %1</source>
        <translation>Time: %1</translation>
    </message>
</context>
<context>
    <name>mrkuz::ui::TOKBottomDlg</name>
    <message>
        <source>Opis Gry</source>
        <translation>About the Game</translation>
    </message>
</context>
<context>
    <name>mrkuz::ui::TReklama</name>
    <message>
        <source>Reklama</source>
        <translation>Advertisement</translation>
    </message>
    <message>
        <source>Usługi komputerowe</source>
        <translation>Computer services</translation>
    </message>
    <message>
        <source>Gry i animacje</source>
        <translation>Games and animation</translation>
    </message>
    <message>
        <source>Strony WWW</source>
        <translation>Web sites</translation>
    </message>
    <message>
        <source>Grafika i dźwięk</source>
        <translation>Graphics and sound</translation>
    </message>
    <message>
        <source>tel. 000 000 000</source>
        <translation>phone 000 000 000</translation>
    </message>
</context>
<context>
    <name>mrkuz::ui::TResultsDialog</name>
    <message>
        <source>Czas gry: bez limitu</source>
        <translation>Game time: no limit</translation>
    </message>
    <message>
        <source>Czas gry: %1 s</source>
        <translation>Game time: %1 s</translation>
    </message>
    <message>
        <source>%1 s w zapasie, %2</source>
        <translation>%1 s to spare, %2</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Najlepszy czas</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Wygrane</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Bomba</source>
        <translation>The bomb</translation>
    </message>
    <message>
        <source>Spóźnienia</source>
        <translation>Late</translation>
    </message>
    <message>
        <source>Nieukończone</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>Ostatnie wygrane</source>
        <translation>Last wins</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Wyczyść wyniki</source>
        <translation>Clear results</translation>
    </message>
    <message>
        <source>Brak wyników</source>
        <translation>No results yet</translation>
    </message>
    <message>
        <source>Wyczyścić wszystkie wyniki?</source>
        <translation>Clear all the results?</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
