<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>editor::ColorControl</name>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>The red byte plus one, from 1 to 256</source>
        <translation>Bajt czerwieni plus jeden, od 1 do 256</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>The green byte plus one, from 1 to 256</source>
        <translation>Bajt zieleni plus jeden, od 1 do 256</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>The blue byte plus one, from 1 to 256</source>
        <translation>Bajt niebieskiego plus jeden, od 1 do 256</translation>
    </message>
    <message>
        <source>Red byte</source>
        <translation>Bajt czerwieni</translation>
    </message>
    <message>
        <source>Type the red byte, from 1 to 255</source>
        <translation>Wpisz bajt czerwieni, od 1 do 255</translation>
    </message>
    <message>
        <source>Green byte</source>
        <translation>Bajt zieleni</translation>
    </message>
    <message>
        <source>Type the green byte, from 1 to 255</source>
        <translation>Wpisz bajt zieleni, od 1 do 255</translation>
    </message>
    <message>
        <source>Blue byte</source>
        <translation>Bajt niebieskiego</translation>
    </message>
    <message>
        <source>Type the blue byte, from 1 to 255</source>
        <translation>Wpisz bajt niebieskiego, od 1 do 255</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Opens the colour dialog; Space presses it</source>
        <translation>Otwiera okno wyboru koloru; spacja je naciska</translation>
    </message>
    <message>
        <source>invalid color!</source>
        <translation>Nieprawidłowy kolor!</translation>
    </message>
</context>
<context>
    <name>editor::ColourChooser</name>
    <message>
        <source>Select Colour</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>&amp;Dodaj do własnych kolorów</translation>
    </message>
    <message>
        <source>Puts the new colour into the chosen custom well, then moves to the next</source>
        <translation>Wstawia nowy kolor do wybranego pola własnych kolorów i przechodzi do następnego</translation>
    </message>
    <message>
        <source>&amp;Basic colours</source>
        <translation>&amp;Kolory podstawowe</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Kolory podstawowe</translation>
    </message>
    <message>
        <source>Gold, as the game writes gold text</source>
        <translation>Złoty, jakim gra pisze złoty tekst</translation>
    </message>
    <message>
        <source>&amp;Custom colours</source>
        <translation>&amp;Własne kolory</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Własne kolory</translation>
    </message>
    <message>
        <source>Custom colour %1</source>
        <translation>Własny kolor %1</translation>
    </message>
    <message>
        <source>Custom colour %1: drop a colour here</source>
        <translation>Własny kolor %1: upuść tu kolor</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Odcień i nasycenie</translation>
    </message>
    <message>
        <source>Left and right change the hue, up and down the saturation; with Shift ten steps at a time</source>
        <translation>W lewo i w prawo zmieniają odcień, w górę i w dół nasycenie; z Shift po dziesięć kroków</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Up and down change the brightness; Page Up and Page Down ten steps</source>
        <translation>W górę i w dół zmieniają jasność; Page Up i Page Down o dziesięć kroków</translation>
    </message>
    <message>
        <source>Old colour</source>
        <translation>Stary kolor</translation>
    </message>
    <message>
        <source>The colour the dialog opened on: click to go back to it</source>
        <translation>Kolor, z którym otwarto okno: kliknij, aby do niego wrócić</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Nowy kolor</translation>
    </message>
    <message>
        <source>The new colour: drag it onto a custom well</source>
        <translation>Nowy kolor: przeciągnij go na pole własnych kolorów</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Stary</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Odc&amp;ień:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Nas.:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Jas.:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Czerwony:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zielony:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Nie&amp;bieski:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>HTML colour</source>
        <translation>Kolor HTML</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Not a colour: %1</source>
        <translation>To nie kolor: %1</translation>
    </message>
    <message>
        <source>Six hex digits for red, green and blue, as in #FF8040, or a colour name such as orange or player:teal</source>
        <translation>Sześć cyfr szesnastkowych dla czerwieni, zieleni i niebieskiego, jak w #FF8040, albo nazwa koloru, np. orange lub player:teal</translation>
    </message>
</context>
<context>
    <name>editor::HueSaturationField</name>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>odcień %1, nasycenie %2</translation>
    </message>
</context>
<context>
    <name>editor::ShownNames</name>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Jasnoniebieski</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fiołkowy</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Pszeniczny</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Brzoskwiniowy</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Miętowy</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lawendowy</translation>
    </message>
    <message>
        <source>Coal</source>
        <translation>Węglowy</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieżny</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Szmaragdowy</translation>
    </message>
    <message>
        <source>Peanut</source>
        <translation>Orzechowy</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>tęcza</translation>
    </message>
    <message>
        <source>the hue circle from red round to red</source>
        <translation>koło barw od czerwieni dookoła do czerwieni</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>ogień</translation>
    </message>
    <message>
        <source>dark red through orange to pale yellow</source>
        <translation>ciemna czerwień przez pomarańcz do bladej żółci</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>lód</translation>
    </message>
    <message>
        <source>white through pale blue to deep blue</source>
        <translation>biel przez bladą niebieskość do głębokiego błękitu</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>złoto</translation>
    </message>
    <message>
        <source>dark gold to bright gold, a pale shine and back</source>
        <translation>ciemne złoto do jasnego, blady połysk i z powrotem</translation>
    </message>
</context>
<context>
    <name>mainwindow::COlorMain</name>
    <message>
        <source>Warcaft3 Tintwright:</source>
        <translation>Warcraft III Tintwright:</translation>
    </message>
    <message>
        <source>transparency:</source>
        <translation>przezrocz.:</translation>
    </message>
    <message>
        <source>recommended you keep transperency at 0</source>
        <translation>zalecane: przezroczystość na 0</translation>
    </message>
    <message>
        <source>Build It</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Add To</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Sync -&gt;</source>
        <translation>Sync -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Sync</source>
        <translation>&lt;- Sync</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Start colour</source>
        <translation>Kolor początkowy</translation>
    </message>
    <message>
        <source>End colour</source>
        <translation>Kolor końcowy</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Tekst wejściowy</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Transparency value</source>
        <translation>Wartość przezroczystości</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Sync start to end</source>
        <translation>Kopiuj początek do końca</translation>
    </message>
    <message>
        <source>Sync end to start</source>
        <translation>Kopiuj koniec do początku</translation>
    </message>
    <message>
        <source>Build HTML</source>
        <translation>Utwórz HTML</translation>
    </message>
    <message>
        <source>Gradient Designer…</source>
        <translation>Projektant gradientów…</translation>
    </message>
    <message>
        <source>F2: Game Preview (how the game draws the output, its byte budgets)
F3: Gradient Designer (many colours, colour spaces, steps, presets)</source>
        <translation>F2: Podgląd w grze (jak gra rysuje wynik, jego limity bajtów)
F3: Projektant gradientów (wiele kolorów, przestrzenie barw, stopnie, szablony)</translation>
    </message>
    <message>
        <source>The output holds a NUL character, which a JASS string cannot hold; nothing was copied.</source>
        <translation>Wynik zawiera znak NUL, którego łańcuch JASS nie pomieści; nic nie skopiowano.</translation>
    </message>
    <message>
        <source>Map Strings…</source>
        <translation>Teksty mapy…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>Podgląd w grze</translation>
    </message>
    <message>
        <source>Remove Colour Codes</source>
        <translation>Usuń kody kolorów</translation>
    </message>
    <message>
        <source>Does not fit: %1</source>
        <translation>Nie mieści się: %1</translation>
    </message>
    <message>
        <source>, already within the budget</source>
        <translation>, już w limicie</translation>
    </message>
    <message>
        <source>The text to colour. Right-click: Remove Colour Codes</source>
        <translation>Tekst do pokolorowania. Prawy przycisk: Usuń kody kolorów</translation>
    </message>
    <message>
        <source>The markup to paste into the game. F2: Game Preview, F3: Gradient Designer, Ctrl+Shift+H: Build HTML</source>
        <translation>Znaczniki do wklejenia w grze. F2: Podgląd w grze, F3: Projektant gradientów, Ctrl+Shift+H: Utwórz HTML</translation>
    </message>
    <message>
        <source>The start colour: the whole text&apos;s colour, or where a gradient starts</source>
        <translation>Kolor początkowy: kolor całego tekstu albo początek gradientu</translation>
    </message>
    <message>
        <source>The end colour, where a gradient goes when gradients are on</source>
        <translation>Kolor końcowy, do którego biegnie gradient, gdy gradienty są włączone</translation>
    </message>
    <message>
        <source>Colour the input into the output; Undo brings the previous output back</source>
        <translation>Pokoloruj tekst wejściowy do wyniku; Cofnij przywraca poprzedni wynik</translation>
    </message>
    <message>
        <source>Append the coloured input to the output</source>
        <translation>Dołącz pokolorowany tekst do wyniku</translation>
    </message>
    <message>
        <source>Bring back the output from before the last command</source>
        <translation>Przywróć wynik sprzed ostatniego polecenia</translation>
    </message>
    <message>
        <source>Bring back the output that Undo replaced</source>
        <translation>Przywróć wynik, który zastąpiło Cofnij</translation>
    </message>
    <message>
        <source>Switch between one colour and a gradient from the start colour to the end colour</source>
        <translation>Przełącz między jednym kolorem a gradientem od koloru początkowego do końcowego</translation>
    </message>
    <message>
        <source>Copy the start colour to the end colour</source>
        <translation>Skopiuj kolor początkowy do końcowego</translation>
    </message>
    <message>
        <source>Copy the end colour to the start colour</source>
        <translation>Skopiuj kolor końcowy do początkowego</translation>
    </message>
    <message>
        <source>Empty the output</source>
        <translation>Opróżnij wynik</translation>
    </message>
    <message>
        <source>Put the whole output on the clipboard</source>
        <translation>Skopiuj cały wynik do schowka</translation>
    </message>
    <message>
        <source>The transparency byte of the colour codes</source>
        <translation>Bajt przezroczystości kodów kolorów</translation>
    </message>
    <message>
        <source>The transparency slider&apos;s position</source>
        <translation>Położenie suwaka przezroczystości</translation>
    </message>
    <message>
        <source>Click for the output as HTML font tags, or press Ctrl+Shift+H</source>
        <translation>Kliknij, aby dostać wynik jako znaczniki font HTML, albo naciśnij Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Gradients are OFF</source>
        <translation>Gradienty WYŁ.</translation>
    </message>
    <message>
        <source>Gradients are ON</source>
        <translation>Gradienty WŁ.</translation>
    </message>
    <message>
        <source>HTML build</source>
        <translation>Utworzono HTML</translation>
    </message>
    <message>
        <source>Gradient Designer: Build</source>
        <translation>Projektant gradientów: Utwórz</translation>
    </message>
    <message>
        <source>Gradient Designer: Add</source>
        <translation>Projektant gradientów: Dołącz</translation>
    </message>
    <message>
        <source>Restored: %1, %2</source>
        <translation>Przywrócono: %1, %2</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompaktuj</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>Dopasuj: %1</translation>
    </message>
    <message>
        <source>Output &amp;History…</source>
        <translation>&amp;Historia wyników…</translation>
    </message>
</context>
<context>
    <name>mainwindow::GamePreview</name>
    <message>
        <source>Compact</source>
        <translation>Kompaktuj</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Split into lines</source>
        <translation>Podziel na linie</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historia…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>Podgląd w grze</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>Tekst w grze</translation>
    </message>
    <message>
        <source>The output as the game draws it; the arrow keys scroll it</source>
        <translation>Wynik tak, jak rysuje go gra; strzałki go przewijają</translation>
    </message>
    <message>
        <source>The output as the game draws it</source>
        <translation>Wynik tak, jak rysuje go gra</translation>
    </message>
    <message>
        <source>The output&apos;s length; the game counts UTF-8 bytes</source>
        <translation>Długość wyniku; gra liczy bajty UTF-8</translation>
    </message>
    <message>
        <source>%1 bytes of one line,
%2</source>
        <translation>%1 bajtów na linię,
%2</translation>
    </message>
    <message>
        <source>bytes typed</source>
        <translation>wpisane bajty</translation>
    </message>
    <message>
        <source>The budget Fit makes the output fit</source>
        <translation>Limit, do którego Dopasuj dopasowuje wynik</translation>
    </message>
    <message>
        <source>Budget to fit</source>
        <translation>Limit do dopasowania</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Limity</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> B</translation>
    </message>
    <message>
        <source>The budget in UTF-8 bytes; typing a number here chooses &quot;bytes typed&quot;</source>
        <translation>Limit w bajtach UTF-8; wpisanie tu liczby wybiera „wpisane bajty”</translation>
    </message>
    <message>
        <source>Budget in bytes</source>
        <translation>Limit w bajtach</translation>
    </message>
    <message>
        <source>What the last Fit did</source>
        <translation>Co zrobiło ostatnie Dopasuj</translation>
    </message>
    <message>
        <source>Every output of this run, to bring one back</source>
        <translation>Każdy wynik tego uruchomienia, aby któryś przywrócić</translation>
    </message>
    <message>
        <source>Cuts the output into chat lines within the budget, each opening
with the colour in force; a line breaks after a space</source>
        <translation>Dzieli wynik na linie czatu w limicie, każda zaczyna się
obowiązującym kolorem; linia łamie się po spacji</translation>
    </message>
    <message>
        <source>Chat lines</source>
        <translation>Linie czatu</translation>
    </message>
    <message>
        <source>The chat lines with their sizes</source>
        <translation>Linie czatu z ich rozmiarami</translation>
    </message>
    <message>
        <source>Copy line and choose the next</source>
        <translation>Kopiuj linię i wybierz następną</translation>
    </message>
    <message>
        <source>Copies the chosen line and chooses the next (F8)</source>
        <translation>Kopiuje wybraną linię i wybiera następną (F8)</translation>
    </message>
    <message>
        <source>Cannot split: %1</source>
        <translation>Nie da się podzielić: %1</translation>
    </message>
    <message>
        <source>%1. %2 bytes: %3</source>
        <translation>%1. %2 B: %3</translation>
    </message>
    <message>
        <source>%1 line of at most %2 bytes</source>
        <translation>Linie: %1, każda najwyżej %2 B</translation>
    </message>
    <message>
        <source>%1 lines of at most %2 bytes</source>
        <translation>Linie: %1, każda najwyżej %2 B</translation>
    </message>
    <message>
        <source>Copy line %1 of %2</source>
        <translation>Kopiuj linię %1 z %2</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>Kopiuj linię</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 drawn characters</source>
        <translation>Pokazano pierwsze %1 z %2 rysowanych znaków</translation>
    </message>
    <message>
        <source>Fit rewrites game colour codes; HTML font tags stay as built</source>
        <translation>Dopasuj przepisuje kody kolorów gry; znaczniki font HTML zostają jak utworzone</translation>
    </message>
    <message>
        <source>Rewrites the output in the finest form of the first step
within the budget: as it is, compact, near colours merged,
bands of one colour, one colour; Undo brings it back</source>
        <translation>Przepisuje wynik w najdokładniejszej formie pierwszego kroku
w limicie: bez zmian, kompaktowo, bliskie kolory scalone,
pasy jednego koloru, jeden kolor; Cofnij go przywraca</translation>
    </message>
    <message>
        <source>Compact rewrites game colour codes; HTML font tags stay as built</source>
        <translation>Kompaktuj przepisuje kody kolorów gry; znaczniki font HTML zostają jak utworzone</translation>
    </message>
    <message>
        <source>Rewrites the output with one colour code per run of one colour; Undo brings it back</source>
        <translation>Przepisuje wynik z jednym kodem koloru na odcinek jednego koloru; Cofnij go przywraca</translation>
    </message>
    <message>
        <source>%1 characters, %2 UTF-8 bytes</source>
        <translation>Znaki: %1, bajty UTF-8: %2</translation>
    </message>
    <message>
        <source>Unverified: no source is known for 127 bytes,
nor the game version it held in.
A chat line longer than that may be cut.</source>
        <translation>Niepotwierdzone: źródło 127 bajtów nie jest znane,
ani wersja gry, w której obowiązywało.
Dłuższa linia czatu może zostać ucięta.</translation>
    </message>
    <message>
        <source>A lobby sender over 254 bytes is kicked:
the public gowarcraft3 library,
network/lobby/lobby.go.</source>
        <translation>Nadawca w lobby ponad 254 bajty zostaje wyrzucony:
otwarta biblioteka gowarcraft3,
network/lobby/lobby.go.</translation>
    </message>
    <message>
        <source>A string of the map&apos;s object data (names, tooltips, descriptions)
over 1023 bytes crashes the game when a saved game is loaded;
map makers&apos; reports, game version not recorded.
A building&apos;s extended tooltip itself holds 8191 characters
(seen in 1.32.10), but a map that may be saved keeps to 1023.</source>
        <translation>Tekst danych obiektów mapy (nazwy, podpowiedzi, opisy)
ponad 1023 bajty wywala grę przy wczytywaniu zapisu;
zgłoszenia twórców map, wersja gry nieznana.
Rozszerzona podpowiedź budynku sama mieści 8191 znaków
(widziane w 1.32.10), ale mapa z zapisem gry trzyma się 1023.</translation>
    </message>
    <message>
        <source>A string in the map&apos;s script holds about 4096 characters;
map makers&apos; reports, game version not recorded.</source>
        <translation>Tekst w skrypcie mapy mieści około 4096 znaków;
zgłoszenia twórców map, wersja gry nieznana.</translation>
    </message>
    <message>
        <source>chat line</source>
        <translation>linia czatu</translation>
    </message>
    <message>
        <source>lobby chat</source>
        <translation>czat lobby</translation>
    </message>
    <message>
        <source>object data string</source>
        <translation>tekst danych obiektów</translation>
    </message>
    <message>
        <source>script string</source>
        <translation>tekst skryptu</translation>
    </message>
    <message>
        <source>Battle.net chat</source>
        <translation>czat Battle.net</translation>
    </message>
    <message>
        <source>224 bytes with the terminating NUL, the public protocol documentation of packet 0x0E</source>
        <translation>224 bajty z kończącym NUL, otwarta dokumentacja protokołu, pakiet 0x0E</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 bytes, unverified</source>
        <translation>%1 B, niepotwierdzone</translation>
    </message>
    <message>
        <source>%1 (%2): %3 over</source>
        <translation>%1 (%2): %3 za dużo</translation>
    </message>
</context>
<context>
    <name>mainwindow::GradientDesigner</name>
    <message>
        <source>Gradient Designer</source>
        <translation>Projektant gradientów</translation>
    </message>
    <message>
        <source>Click the strip to add a stop, drag a handle to move it,
double-click it to choose its colour.
Keys: Left and Right select, Shift moves by 0.01,
Insert adds, Delete removes, Enter chooses the colour</source>
        <translation>Kliknij pasek, aby dodać punkt, przeciągnij uchwyt, aby go przesunąć,
kliknij dwukrotnie, aby wybrać jego kolor.
Klawisze: w lewo i w prawo wybierają, Shift przesuwa o 0,01,
Insert dodaje, Delete usuwa, Enter wybiera kolor</translation>
    </message>
    <message>
        <source>Gradient stops</source>
        <translation>Punkty gradientu</translation>
    </message>
    <message>
        <source>The selected stop&apos;s position, from 0 to 1</source>
        <translation>Położenie wybranego punktu, od 0 do 1</translation>
    </message>
    <message>
        <source>Stop position</source>
        <translation>Położenie punktu</translation>
    </message>
    <message>
        <source>The selected stop&apos;s colour: #RRGGBB, a CSS colour name or player:NAME</source>
        <translation>Kolor wybranego punktu: #RRGGBB, nazwa koloru CSS lub player:NAME</translation>
    </message>
    <message>
        <source>Stop colour</source>
        <translation>Kolor punktu</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Choose the selected stop&apos;s colour in the colour dialog</source>
        <translation>Wybierz kolor wybranego punktu w oknie koloru</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove the selected stop; the last one stays</source>
        <translation>Usuń wybrany punkt; ostatni zostaje</translation>
    </message>
    <message>
        <source>The colour space the gradient runs through between stops</source>
        <translation>Przestrzeń barw, przez którą biegnie gradient między punktami</translation>
    </message>
    <message>
        <source>Straight between the bytes, as Build It</source>
        <translation>Prosto między bajtami, jak Utwórz</translation>
    </message>
    <message>
        <source>Even lightness, no muddy middle</source>
        <translation>Równa jasność, bez mętnego środka</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as value</source>
        <translation>Po kole barw, jasność jako wartość (value)</translation>
    </message>
    <message>
        <source>Round the hue circle at an even lightness</source>
        <translation>Po kole barw przy równej jasności</translation>
    </message>
    <message>
        <source>Even lightness as CSS lab() measures it</source>
        <translation>Równa jasność, jak mierzy ją CSS lab()</translation>
    </message>
    <message>
        <source>Round the hue circle as CSS lch() measures it</source>
        <translation>Po kole barw, jak mierzy je CSS lch()</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as lightness</source>
        <translation>Po kole barw, jasność jako luminancja (lightness)</translation>
    </message>
    <message>
        <source>Colour space</source>
        <translation>Przestrzeń barw</translation>
    </message>
    <message>
        <source>Colour spaces</source>
        <translation>Przestrzenie barw</translation>
    </message>
    <message>
        <source>Which way round the hue circle the gradient turns between two stops, in OkLCh, CIE LCh, HSL and HSV</source>
        <translation>W którą stronę koła barw gradient skręca między dwoma punktami, w OkLCh, CIE LCh, HSL i HSV</translation>
    </message>
    <message>
        <source>shorter way</source>
        <translation>krótsza droga</translation>
    </message>
    <message>
        <source>longer way</source>
        <translation>dłuższa droga</translation>
    </message>
    <message>
        <source>Hue direction</source>
        <translation>Kierunek odcienia</translation>
    </message>
    <message>
        <source>Hue directions</source>
        <translation>Kierunki odcienia</translation>
    </message>
    <message>
        <source>Hard steps: the text in this many bands of one colour each, the first in the first stop&apos;s colour and the last in the last&apos;s</source>
        <translation>Twarde stopnie: tekst w tylu pasach po jednym kolorze, pierwszy w kolorze pierwszego punktu, a ostatni w kolorze ostatniego</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Replace the stops with a named gradient</source>
        <translation>Zastąp punkty nazwanym gradientem</translation>
    </message>
    <message>
        <source>Preset…</source>
        <translation>Szablon…</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>O&amp;dwróć</translation>
    </message>
    <message>
        <source>Mirror the stops: the last colour comes first</source>
        <translation>Odbij punkty: ostatni kolor idzie pierwszy</translation>
    </message>
    <message>
        <source>Spread &amp;evenly</source>
        <translation>&amp;Rozłóż równo</translation>
    </message>
    <message>
        <source>Put the stops at even distances from 0 to 1</source>
        <translation>Ustaw punkty w równych odstępach od 0 do 1</translation>
    </message>
    <message>
        <source>From e&amp;ditors</source>
        <translation>Z &amp;edytorów</translation>
    </message>
    <message>
        <source>Start again from the main window&apos;s two colours and transparency</source>
        <translation>Zacznij od nowa od dwóch kolorów i przezroczystości okna głównego</translation>
    </message>
    <message>
        <source>The game&apos;s player colours and its gold text colour</source>
        <translation>Kolory graczy z gry i jej kolor złotego tekstu</translation>
    </message>
    <message>
        <source>Player colours</source>
        <translation>Kolory graczy</translation>
    </message>
    <message>
        <source>Give the selected stop the colour %1</source>
        <translation>Nadaj wybranemu punktowi kolor %1</translation>
    </message>
    <message>
        <source>last character on the last colour</source>
        <translation>ostatni znak w ostatnim kolorze</translation>
    </message>
    <message>
        <source>The last character gets the last stop&apos;s colour exactly</source>
        <translation>Ostatni znak dostaje dokładnie kolor ostatniego punktu</translation>
    </message>
    <message>
        <source>no code on spaces</source>
        <translation>bez kodów na spacjach</translation>
    </message>
    <message>
        <source>Leave spaces, tabs and line breaks without a colour code</source>
        <translation>Zostaw spacje, tabulatory i podziały linii bez kodu koloru</translation>
    </message>
    <message>
        <source>Write a code only where the colour changes</source>
        <translation>Pisz kod tylko tam, gdzie kolor się zmienia</translation>
    </message>
    <message>
        <source>each line its own gradient</source>
        <translation>każda linia własnym gradientem</translation>
    </message>
    <message>
        <source>Run the gradient over each line of the input anew</source>
        <translation>Puść gradient od nowa na każdej linii tekstu wejściowego</translation>
    </message>
    <message>
        <source>The input&apos;s first line as the game draws it with this gradient</source>
        <translation>Pierwsza linia tekstu wejściowego tak, jak gra rysuje ją z tym gradientem</translation>
    </message>
    <message>
        <source>Drawn line</source>
        <translation>Rysowana linia</translation>
    </message>
    <message>
        <source>Copy as co&amp;mmand line</source>
        <translation>Kopiuj jako &amp;polecenie</translation>
    </message>
    <message>
        <source>Put the tintwright-cli command that writes the same output on the clipboard</source>
        <translation>Skopiuj do schowka polecenie tintwright-cli, które pisze ten sam wynik</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Utwórz</translation>
    </message>
    <message>
        <source>Colour the input with this gradient into the output; Undo brings the previous output back</source>
        <translation>Pokoloruj tekst wejściowy tym gradientem do wyniku; Cofnij przywraca poprzedni wynik</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Dołą&amp;cz</translation>
    </message>
    <message>
        <source>Append the input coloured with this gradient to the output; Undo brings the previous output back</source>
        <translation>Dołącz do wyniku tekst pokolorowany tym gradientem; Cofnij przywraca poprzedni wynik</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>Po&amp;łożenie:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>&amp;Space:</source>
        <translation>Prze&amp;strzeń:</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>Odc&amp;ień:</translation>
    </message>
    <message>
        <source>S&amp;teps:</source>
        <translation>S&amp;topnie:</translation>
    </message>
    <message>
        <source>Pla&amp;yer colours:</source>
        <translation>Kolory &amp;graczy:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: type a number from 0 to 1</source>
        <translation>„%1” to nie położenie: wpisz liczbę od 0 do 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: type #RRGGBB, a CSS colour name such as gold, or player:NAME</source>
        <translation>„%1” to nie kolor: wpisz #RRGGBB, nazwę koloru CSS, np. gold, albo player:NAME</translation>
    </message>
    <message>
        <source>compact</source>
        <translation>kompaktowo</translation>
    </message>
    <message>
        <source>Gradient designs (*.json);;All files (*)</source>
        <translation>Projekty gradientów (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The shell the command line is copied for and pasted from</source>
        <translation>Powłoka, dla której polecenie jest kopiowane i z której jest wklejane</translation>
    </message>
    <message>
        <source>POSIX shell</source>
        <translation>powłoka POSIX</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Powłoka</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Powłoki</translation>
    </message>
    <message>
        <source>Paste command &amp;line</source>
        <translation>Wklej po&amp;lecenie</translation>
    </message>
    <message>
        <source>Take the design from a tintwright-cli command line on the clipboard, written for the shell beside it</source>
        <translation>Weź projekt z polecenia tintwright-cli w schowku, napisanego dla powłoki obok</translation>
    </message>
    <message>
        <source>Sa&amp;ve Design…</source>
        <translation>&amp;Zapisz projekt…</translation>
    </message>
    <message>
        <source>Save the stops, the space, the steps and the options to a file; tintwright-cli --design FILE writes what Build writes</source>
        <translation>Zapisz punkty, przestrzeń, stopnie i opcje do pliku; tintwright-cli --design PLIK pisze to, co Utwórz</translation>
    </message>
    <message>
        <source>Ope&amp;n Design…</source>
        <translation>Otwórz pro&amp;jekt…</translation>
    </message>
    <message>
        <source>Replace the design by one saved to a file</source>
        <translation>Zastąp projekt zapisanym w pliku</translation>
    </message>
    <message>
        <source>What the last save, open, copy or paste did</source>
        <translation>Co zrobiło ostatnie zapisanie, otwarcie, kopiowanie lub wklejenie</translation>
    </message>
    <message>
        <source>Designer message</source>
        <translation>Komunikat projektanta</translation>
    </message>
    <message>
        <source>&amp;for:</source>
        <translation>dl&amp;a:</translation>
    </message>
    <message>
        <source>%1 Nothing was copied.</source>
        <translation>%1 Nic nie skopiowano.</translation>
    </message>
    <message>
        <source>Copied the command line for %1.</source>
        <translation>Skopiowano polecenie dla %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no command line for %1: it has %2.</source>
        <translation>Schowek nie zawiera polecenia dla %1: zawiera %2.</translation>
    </message>
    <message>
        <source>Took the design from the command line.</source>
        <translation>Wzięto projekt z polecenia.</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>The design was not saved to %1: %2.</source>
        <translation>Nie zapisano projektu do %1: %2.</translation>
    </message>
    <message>
        <source>Saved the design to %1.</source>
        <translation>Zapisano projekt do %1.</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Nie da się odczytać %1: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened. %2</source>
        <translation>Nie otwarto %1. %2</translation>
    </message>
    <message>
        <source>Opened the design %1.</source>
        <translation>Otwarto projekt %1.</translation>
    </message>
</context>
<context>
    <name>mainwindow::MapStringsWindow</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>Open &amp;Folder Map…</source>
        <translation>Otwórz mapę-&amp;folder…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>O&amp;ver its limit</source>
        <translation>Po&amp;nad limit</translation>
    </message>
    <message>
        <source>To &amp;Input</source>
        <translation>Do &amp;wejścia</translation>
    </message>
    <message>
        <source>Colour with the &amp;Designer</source>
        <translation>Koloruj w &amp;projektancie</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>Ws&amp;taw z powrotem</translation>
    </message>
    <message>
        <source>&amp;Colour Chosen</source>
        <translation>&amp;Koloruj wybrane</translation>
    </message>
    <message>
        <source>&amp;Remove Codes</source>
        <translation>&amp;Usuń kody</translation>
    </message>
    <message>
        <source>Map Strings</source>
        <translation>Teksty mapy</translation>
    </message>
    <message>
        <source>Opens a map (.w3m, .w3x) or a string table (.wts)</source>
        <translation>Otwiera mapę (.w3m, .w3x) albo tabelę tekstów (.wts)</translation>
    </message>
    <message>
        <source>Opens a folder map: a folder holding the map&apos;s files</source>
        <translation>Otwiera mapę-folder: folder z plikami mapy</translation>
    </message>
    <message>
        <source>Writes the changed texts into the map; before the first save a backup of the map as it was goes beside it (NAME.bak)</source>
        <translation>Zapisuje zmienione teksty do mapy; przed pierwszym zapisem obok trafia kopia mapy sprzed zmian (NAME.bak)</translation>
    </message>
    <message>
        <source>Writes the map with its changes to a new file</source>
        <translation>Zapisuje mapę ze zmianami do nowego pliku</translation>
    </message>
    <message>
        <source>Which of the map&apos;s string tables is listed</source>
        <translation>Która z tabel tekstów mapy jest pokazana</translation>
    </message>
    <message>
        <source>String table</source>
        <translation>Tabela tekstów</translation>
    </message>
    <message>
        <source>String tables</source>
        <translation>Tabele tekstów</translation>
    </message>
    <message>
        <source>Lists the entries whose label or drawn text holds these words</source>
        <translation>Pokazuje wpisy, których etykieta lub rysowany tekst zawiera te słowa</translation>
    </message>
    <message>
        <source>Filter by text or label</source>
        <translation>Filtruj po tekście lub etykiecie</translation>
    </message>
    <message>
        <source>Lists the entries that this file of the map refers to</source>
        <translation>Pokazuje wpisy, do których odwołuje się ten plik mapy</translation>
    </message>
    <message>
        <source>Filter by file</source>
        <translation>Filtruj po pliku</translation>
    </message>
    <message>
        <source>Files of the map</source>
        <translation>Pliki mapy</translation>
    </message>
    <message>
        <source>Lists only the entries longer than the game takes</source>
        <translation>Pokazuje tylko wpisy dłuższe, niż przyjmuje gra</translation>
    </message>
    <message>
        <source>The entries of the string table; the text as the game draws it, its size against its limit in UTF-8 bytes</source>
        <translation>Wpisy tabeli tekstów; tekst tak, jak rysuje go gra, jego rozmiar wobec limitu w bajtach UTF-8</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Wpisy</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s text, codes and all, in the input box</source>
        <translation>Wstawia tekst wybranego wpisu razem z kodami do pola wejścia</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s drawn text in the input box and opens the Gradient Designer</source>
        <translation>Wstawia rysowany tekst wybranego wpisu do pola wejścia i otwiera projektanta gradientów</translation>
    </message>
    <message>
        <source>Writes the output box&apos;s text into the chosen entry (Ctrl+Z here takes it back)</source>
        <translation>Zapisuje tekst pola wyniku do wybranego wpisu (Ctrl+Z tutaj to cofa)</translation>
    </message>
    <message>
        <source>Colours the drawn text of each chosen entry on its own with the Gradient Designer&apos;s gradient</source>
        <translation>Koloruje rysowany tekst każdego wybranego wpisu osobno gradientem projektanta gradientów</translation>
    </message>
    <message>
        <source>Takes the colour codes out of every chosen entry</source>
        <translation>Usuwa kody kolorów ze wszystkich wybranych wpisów</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Pon&amp;ów</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them?</source>
        <translation>Mapa ma niezapisane zmiany. Zapisać je?</translation>
    </message>
    <message>
        <source>Open a Map</source>
        <translation>Otwórz mapę</translation>
    </message>
    <message>
        <source>Maps and string tables (*.w3m *.w3x *.wts);;All files (*)</source>
        <translation>Mapy i tabele tekstów (*.w3m *.w3x *.wts);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open a Folder Map</source>
        <translation>Otwórz mapę-folder</translation>
    </message>
    <message>
        <source>Save the Map As</source>
        <translation>Zapisz mapę jako</translation>
    </message>
    <message>
        <source>The map&apos;s own table</source>
        <translation>Własna tabela mapy</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Otwarto %1</translation>
    </message>
    <message>
        <source>Not saved: the backup could not be made: %1</source>
        <translation>Nie zapisano: nie udało się zrobić kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>Saved; the map as it was is in %1</source>
        <translation>Zapisano; mapa sprzed zmian jest w %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>(a later entry of this id, not used) </source>
        <translation>(późniejszy wpis o tym ID, nieużywany) </translation>
    </message>
    <message>
        <source>UTF-8 bytes of the text / the most the game takes (%1)</source>
        <translation>Bajty UTF-8 tekstu / najwięcej, ile przyjmuje gra (%1)</translation>
    </message>
    <message>
        <source>object data</source>
        <translation>dane obiektów</translation>
    </message>
    <message>
        <source>other strings</source>
        <translation>inne teksty</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Każdy plik</translation>
    </message>
    <message>
        <source>Map Strings*</source>
        <translation>Teksty mapy*</translation>
    </message>
    <message>
        <source>Put Back into %1</source>
        <translation>Wstawiono z powrotem do %1</translation>
    </message>
    <message>
        <source>Colour %1 entries</source>
        <translation>Pokolorowane wpisy: %1</translation>
    </message>
    <message>
        <source>Remove the codes of %1 entries</source>
        <translation>Usunięte kody wpisów: %1</translation>
    </message>
    <message>
        <source>Entry %1 cannot hold that text: %2</source>
        <translation>Wpis %1 nie pomieści tego tekstu: %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Cofnięto: %1</translation>
    </message>
    <message>
        <source>Colour entry %1</source>
        <translation>Pokolorowano wpis %1</translation>
    </message>
    <message>
        <source>Remove the codes of entry %1</source>
        <translation>Usunięto kody wpisu %1</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <translation>&amp;Mapa:</translation>
    </message>
    <message>
        <source>The map open; type or paste the path of a map, a folder map or a string table and press Enter to open it</source>
        <translation>Otwarta mapa; wpisz lub wklej ścieżkę mapy, mapy-folderu albo tabeli tekstów i naciśnij Enter, aby ją otworzyć</translation>
    </message>
    <message>
        <source>Map path</source>
        <translation>Ścieżka mapy</translation>
    </message>
    <message>
        <source>No map open: type its path, Open, Open Folder Map or drop one here</source>
        <translation>Brak otwartej mapy: wpisz jej ścieżkę, Otwórz, Otwórz mapę-folder albo upuść ją tutaj</translation>
    </message>
</context>
<context>
    <name>mainwindow::OutputHistoryWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Output History</source>
        <translation>Historia wyników</translation>
    </message>
    <message>
        <source>Outputs of this run</source>
        <translation>Wyniki tego uruchomienia</translation>
    </message>
    <message>
        <source>Newest first; Enter puts the chosen one back in the output box</source>
        <translation>Najnowsze na górze; Enter wstawia wybrany z powrotem do pola wyniku</translation>
    </message>
    <message>
        <source>Every output of this run, newest first; kept until the window closes, never saved</source>
        <translation>Każdy wynik tego uruchomienia, najnowsze na górze; trzymane do zamknięcia okna, nigdy nie zapisywane</translation>
    </message>
    <message>
        <source>Chosen output as the game draws it</source>
        <translation>Wybrany wynik tak, jak rysuje go gra</translation>
    </message>
    <message>
        <source>Puts the chosen output back in the output box; Undo brings back the one it replaces</source>
        <translation>Wstawia wybrany wynik z powrotem do pola wyniku; Cofnij przywraca ten, który zastąpił</translation>
    </message>
    <message>
        <source>%1 older outputs were let go to keep the history within 128 MB</source>
        <translation>Odrzucone starsze wyniki: %1, aby historia nie przekroczyła 128 MB</translation>
    </message>
    <message>
        <source>No output yet</source>
        <translation>Jeszcze brak wyniku</translation>
    </message>
    <message>
        <source>%1, %2: %3 characters, %4 UTF-8 bytes</source>
        <translation>%1, %2: znaki: %3, bajty UTF-8: %4</translation>
    </message>
    <message>
        <source>edited in the output box</source>
        <translation>zmienione w polu wyniku</translation>
    </message>
</context>
<context>
    <name>mainwindow::StopBar</name>
    <message>
        <source>Gradient stops</source>
        <translation>Punkty gradientu</translation>
    </message>
    <message>
        <source>Stop %1 of %2 at %3 in %4. Left and Right select a stop, Shift moves it, Insert adds one, Delete removes it, Enter chooses its colour.</source>
        <translation>Punkt %1 z %2 w %3, kolor %4. W lewo i w prawo wybierają punkt, Shift go przesuwa, Insert dodaje, Delete usuwa, Enter wybiera jego kolor.</translation>
    </message>
</context>
</TS>
