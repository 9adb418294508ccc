<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>editor::ColorControl</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>The red byte plus one, from 1 to 256</source>
        <translation>Das Rot-Byte plus eins, von 1 bis 256</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>The green byte plus one, from 1 to 256</source>
        <translation>Das Grün-Byte plus eins, von 1 bis 256</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>The blue byte plus one, from 1 to 256</source>
        <translation>Das Blau-Byte plus eins, von 1 bis 256</translation>
    </message>
    <message>
        <source>Red byte</source>
        <translation>Rot-Byte</translation>
    </message>
    <message>
        <source>Type the red byte, from 1 to 255</source>
        <translation>Das Rot-Byte eingeben, von 1 bis 255</translation>
    </message>
    <message>
        <source>Green byte</source>
        <translation>Grün-Byte</translation>
    </message>
    <message>
        <source>Type the green byte, from 1 to 255</source>
        <translation>Das Grün-Byte eingeben, von 1 bis 255</translation>
    </message>
    <message>
        <source>Blue byte</source>
        <translation>Blau-Byte</translation>
    </message>
    <message>
        <source>Type the blue byte, from 1 to 255</source>
        <translation>Das Blau-Byte eingeben, von 1 bis 255</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Opens the colour dialog; Space presses it</source>
        <translation>Öffnet den Farbdialog; die Leertaste drückt es</translation>
    </message>
    <message>
        <source>invalid color!</source>
        <translation>Ungültige Farbe!</translation>
    </message>
</context>
<context>
    <name>editor::ColourChooser</name>
    <message>
        <source>Select Colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>Zu eigenen Farben hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Puts the new colour into the chosen custom well, then moves to the next</source>
        <translation>Legt die neue Farbe in das gewählte eigene Feld und geht zum nächsten weiter</translation>
    </message>
    <message>
        <source>&amp;Basic colours</source>
        <translation>&amp;Grundfarben</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Grundfarben</translation>
    </message>
    <message>
        <source>Gold, as the game writes gold text</source>
        <translation>Gold, wie das Spiel goldenen Text schreibt</translation>
    </message>
    <message>
        <source>&amp;Custom colours</source>
        <translation>&amp;Eigene Farben</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Eigene Farben</translation>
    </message>
    <message>
        <source>Custom colour %1</source>
        <translation>Eigene Farbe %1</translation>
    </message>
    <message>
        <source>Custom colour %1: drop a colour here</source>
        <translation>Eigene Farbe %1: hier eine Farbe ablegen</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>Left and right change the hue, up and down the saturation; with Shift ten steps at a time</source>
        <translation>Links und rechts ändern den Farbton, auf und ab die Sättigung; mit Umschalt zehn Schritte auf einmal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hellwert</translation>
    </message>
    <message>
        <source>Up and down change the brightness; Page Up and Page Down ten steps</source>
        <translation>Auf und ab ändern die Helligkeit; Bild auf und Bild ab zehn Schritte</translation>
    </message>
    <message>
        <source>Old colour</source>
        <translation>Alte Farbe</translation>
    </message>
    <message>
        <source>The colour the dialog opened on: click to go back to it</source>
        <translation>Die Farbe, mit der der Dialog geöffnet wurde: klicken, um zu ihr zurückzukehren</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Neue Farbe</translation>
    </message>
    <message>
        <source>The new colour: drag it onto a custom well</source>
        <translation>Die neue Farbe: auf ein eigenes Feld ziehen</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>F&amp;arbton:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sätt.:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>He&amp;ll:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Gr&amp;ün:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Blau:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>HTML colour</source>
        <translation>HTML-Farbe</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Not a colour: %1</source>
        <translation>Keine Farbe: %1</translation>
    </message>
    <message>
        <source>Six hex digits for red, green and blue, as in #FF8040, or a colour name such as orange or player:teal</source>
        <translation>Sechs Hexziffern für Rot, Grün und Blau wie in #FF8040, oder ein Farbname wie orange oder player:teal</translation>
    </message>
</context>
<context>
    <name>editor::HueSaturationField</name>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>Farbton %1, Sättigung %2</translation>
    </message>
</context>
<context>
    <name>editor::ShownNames</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Weizen</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Minze</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Coal</source>
        <translation>Kohle</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Peanut</source>
        <translation>Erdnuss</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>the hue circle from red round to red</source>
        <translation>der Farbkreis von Rot einmal herum bis Rot</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>dark red through orange to pale yellow</source>
        <translation>Dunkelrot über Orange bis Blassgelb</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>white through pale blue to deep blue</source>
        <translation>Weiß über Hellblau bis Tiefblau</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>dark gold to bright gold, a pale shine and back</source>
        <translation>Dunkelgold bis Hellgold, ein blasser Glanz und zurück</translation>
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
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>recommended you keep transperency at 0</source>
        <translation>Transparenz am besten auf 0 lassen</translation>
    </message>
    <message>
        <source>Build It</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Add To</source>
        <translation>Anfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Vor</translation>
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
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Start colour</source>
        <translation>Startfarbe</translation>
    </message>
    <message>
        <source>End colour</source>
        <translation>Endfarbe</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Eingabetext</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Transparency value</source>
        <translation>Transparenzwert</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Sync start to end</source>
        <translation>Start mit Ende abgleichen</translation>
    </message>
    <message>
        <source>Sync end to start</source>
        <translation>Ende mit Start abgleichen</translation>
    </message>
    <message>
        <source>Build HTML</source>
        <translation>HTML erstellen</translation>
    </message>
    <message>
        <source>Gradient Designer…</source>
        <translation>Verlaufsdesigner…</translation>
    </message>
    <message>
        <source>F2: Game Preview (how the game draws the output, its byte budgets)
F3: Gradient Designer (many colours, colour spaces, steps, presets)</source>
        <translation>F2: Spielvorschau (wie das Spiel die Ausgabe zeichnet, ihre Byte-Grenzen)
F3: Verlaufsdesigner (viele Farben, Farbräume, Stufen, Vorlagen)</translation>
    </message>
    <message>
        <source>The output holds a NUL character, which a JASS string cannot hold; nothing was copied.</source>
        <translation>Die Ausgabe enthält ein NUL-Zeichen, das ein JASS-String nicht fassen kann; nichts wurde kopiert.</translation>
    </message>
    <message>
        <source>Map Strings…</source>
        <translation>Map-Strings…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>Spielvorschau</translation>
    </message>
    <message>
        <source>Remove Colour Codes</source>
        <translation>Farbcodes entfernen</translation>
    </message>
    <message>
        <source>Does not fit: %1</source>
        <translation>Passt nicht: %1</translation>
    </message>
    <message>
        <source>, already within the budget</source>
        <translation>, schon innerhalb der Grenze</translation>
    </message>
    <message>
        <source>The text to colour. Right-click: Remove Colour Codes</source>
        <translation>Der einzufärbende Text. Rechtsklick: Farbcodes entfernen</translation>
    </message>
    <message>
        <source>The markup to paste into the game. F2: Game Preview, F3: Gradient Designer, Ctrl+Shift+H: Build HTML</source>
        <translation>Der Markup-Text zum Einfügen ins Spiel. F2: Spielvorschau, F3: Verlaufsdesigner, Strg+Umschalt+H: HTML erstellen</translation>
    </message>
    <message>
        <source>The start colour: the whole text&apos;s colour, or where a gradient starts</source>
        <translation>Die Startfarbe: die Farbe des ganzen Textes oder der Beginn eines Verlaufs</translation>
    </message>
    <message>
        <source>The end colour, where a gradient goes when gradients are on</source>
        <translation>Die Endfarbe, zu der ein Verlauf läuft, wenn Verläufe an sind</translation>
    </message>
    <message>
        <source>Colour the input into the output; Undo brings the previous output back</source>
        <translation>Die Eingabe eingefärbt in die Ausgabe schreiben; Zurück holt die vorige Ausgabe wieder</translation>
    </message>
    <message>
        <source>Append the coloured input to the output</source>
        <translation>Die eingefärbte Eingabe an die Ausgabe anfügen</translation>
    </message>
    <message>
        <source>Bring back the output from before the last command</source>
        <translation>Die Ausgabe von vor dem letzten Befehl zurückholen</translation>
    </message>
    <message>
        <source>Bring back the output that Undo replaced</source>
        <translation>Die Ausgabe zurückholen, die Zurück ersetzt hat</translation>
    </message>
    <message>
        <source>Switch between one colour and a gradient from the start colour to the end colour</source>
        <translation>Zwischen einer Farbe und einem Verlauf von der Start- zur Endfarbe wechseln</translation>
    </message>
    <message>
        <source>Copy the start colour to the end colour</source>
        <translation>Die Startfarbe in die Endfarbe kopieren</translation>
    </message>
    <message>
        <source>Copy the end colour to the start colour</source>
        <translation>Die Endfarbe in die Startfarbe kopieren</translation>
    </message>
    <message>
        <source>Empty the output</source>
        <translation>Die Ausgabe leeren</translation>
    </message>
    <message>
        <source>Put the whole output on the clipboard</source>
        <translation>Die ganze Ausgabe in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>The transparency byte of the colour codes</source>
        <translation>Das Transparenz-Byte der Farbcodes</translation>
    </message>
    <message>
        <source>The transparency slider&apos;s position</source>
        <translation>Die Stellung des Transparenzreglers</translation>
    </message>
    <message>
        <source>Click for the output as HTML font tags, or press Ctrl+Shift+H</source>
        <translation>Klicken für die Ausgabe als HTML-font-Tags, oder Strg+Umschalt+H drücken</translation>
    </message>
    <message>
        <source>Gradients are OFF</source>
        <translation>Verläufe sind AUS</translation>
    </message>
    <message>
        <source>Gradients are ON</source>
        <translation>Verläufe sind AN</translation>
    </message>
    <message>
        <source>HTML build</source>
        <translation>HTML erstellt</translation>
    </message>
    <message>
        <source>Gradient Designer: Build</source>
        <translation>Verlaufsdesigner: Erstellen</translation>
    </message>
    <message>
        <source>Gradient Designer: Add</source>
        <translation>Verlaufsdesigner: Anfügen</translation>
    </message>
    <message>
        <source>Restored: %1, %2</source>
        <translation>Wiederhergestellt: %1, %2</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>Einpassen: %1</translation>
    </message>
    <message>
        <source>Output &amp;History…</source>
        <translation>Ausgabe&amp;verlauf…</translation>
    </message>
</context>
<context>
    <name>mainwindow::GamePreview</name>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Split into lines</source>
        <translation>In Zeilen teilen</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>Spielvorschau</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>Spieltext</translation>
    </message>
    <message>
        <source>The output as the game draws it; the arrow keys scroll it</source>
        <translation>Die Ausgabe, wie das Spiel sie zeichnet; die Pfeiltasten scrollen sie</translation>
    </message>
    <message>
        <source>The output as the game draws it</source>
        <translation>Die Ausgabe, wie das Spiel sie zeichnet</translation>
    </message>
    <message>
        <source>The output&apos;s length; the game counts UTF-8 bytes</source>
        <translation>Die Länge der Ausgabe; das Spiel zählt UTF-8-Bytes</translation>
    </message>
    <message>
        <source>%1 bytes of one line,
%2</source>
        <translation>%1 Bytes einer Zeile,
%2</translation>
    </message>
    <message>
        <source>bytes typed</source>
        <translation>eingegebene Bytes</translation>
    </message>
    <message>
        <source>The budget Fit makes the output fit</source>
        <translation>Die Grenze, in die Einpassen die Ausgabe bringt</translation>
    </message>
    <message>
        <source>Budget to fit</source>
        <translation>Grenze zum Einpassen</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> Bytes</translation>
    </message>
    <message>
        <source>The budget in UTF-8 bytes; typing a number here chooses &quot;bytes typed&quot;</source>
        <translation>Die Grenze in UTF-8-Bytes; eine Zahl hier einzugeben wählt „eingegebene Bytes“</translation>
    </message>
    <message>
        <source>Budget in bytes</source>
        <translation>Grenze in Bytes</translation>
    </message>
    <message>
        <source>What the last Fit did</source>
        <translation>Was das letzte Einpassen getan hat</translation>
    </message>
    <message>
        <source>Every output of this run, to bring one back</source>
        <translation>Jede Ausgabe dieser Sitzung, um eine zurückzuholen</translation>
    </message>
    <message>
        <source>Cuts the output into chat lines within the budget, each opening
with the colour in force; a line breaks after a space</source>
        <translation>Teilt die Ausgabe in Chatzeilen innerhalb der Grenze, jede beginnt
mit der geltenden Farbe; eine Zeile bricht nach einem Leerzeichen um</translation>
    </message>
    <message>
        <source>Chat lines</source>
        <translation>Chatzeilen</translation>
    </message>
    <message>
        <source>The chat lines with their sizes</source>
        <translation>Die Chatzeilen mit ihren Größen</translation>
    </message>
    <message>
        <source>Copy line and choose the next</source>
        <translation>Zeile kopieren und die nächste wählen</translation>
    </message>
    <message>
        <source>Copies the chosen line and chooses the next (F8)</source>
        <translation>Kopiert die gewählte Zeile und wählt die nächste (F8)</translation>
    </message>
    <message>
        <source>Cannot split: %1</source>
        <translation>Teilen nicht möglich: %1</translation>
    </message>
    <message>
        <source>%1. %2 bytes: %3</source>
        <translation>%1. %2 Bytes: %3</translation>
    </message>
    <message>
        <source>%1 line of at most %2 bytes</source>
        <translation>%1 Zeile mit höchstens %2 Bytes</translation>
    </message>
    <message>
        <source>%1 lines of at most %2 bytes</source>
        <translation>%1 Zeilen mit höchstens %2 Bytes</translation>
    </message>
    <message>
        <source>Copy line %1 of %2</source>
        <translation>Zeile %1 von %2 kopieren</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 drawn characters</source>
        <translation>Die ersten %1 von %2 gezeichneten Zeichen werden gezeigt</translation>
    </message>
    <message>
        <source>Fit rewrites game colour codes; HTML font tags stay as built</source>
        <translation>Einpassen schreibt Farbcodes des Spiels um; HTML-font-Tags bleiben wie erstellt</translation>
    </message>
    <message>
        <source>Rewrites the output in the finest form of the first step
within the budget: as it is, compact, near colours merged,
bands of one colour, one colour; Undo brings it back</source>
        <translation>Schreibt die Ausgabe in der feinsten Form der ersten Stufe
innerhalb der Grenze um: wie sie ist, kompakt, nahe Farben vereint,
Bänder einer Farbe, eine Farbe; Zurück holt sie wieder</translation>
    </message>
    <message>
        <source>Compact rewrites game colour codes; HTML font tags stay as built</source>
        <translation>Kompakt schreibt Farbcodes des Spiels um; HTML-font-Tags bleiben wie erstellt</translation>
    </message>
    <message>
        <source>Rewrites the output with one colour code per run of one colour; Undo brings it back</source>
        <translation>Schreibt die Ausgabe mit einem Farbcode je Abschnitt einer Farbe um; Zurück holt sie wieder</translation>
    </message>
    <message>
        <source>%1 characters, %2 UTF-8 bytes</source>
        <translation>%1 Zeichen, %2 UTF-8-Bytes</translation>
    </message>
    <message>
        <source>Unverified: no source is known for 127 bytes,
nor the game version it held in.
A chat line longer than that may be cut.</source>
        <translation>Unbestätigt: für 127 Bytes ist keine Quelle bekannt,
auch nicht die Spielversion, in der sie galten.
Eine längere Chatzeile wird womöglich abgeschnitten.</translation>
    </message>
    <message>
        <source>A lobby sender over 254 bytes is kicked:
the public gowarcraft3 library,
network/lobby/lobby.go.</source>
        <translation>Ein Lobby-Absender über 254 Bytes wird gekickt:
die öffentliche Bibliothek gowarcraft3,
network/lobby/lobby.go.</translation>
    </message>
    <message>
        <source>A string of the map&apos;s object data (names, tooltips, descriptions)
over 1023 bytes crashes the game when a saved game is loaded;
map makers&apos; reports, game version not recorded.
A building&apos;s extended tooltip itself holds 8191 characters
(seen in 1.32.10), but a map that may be saved keeps to 1023.</source>
        <translation>Ein String der Objektdaten der Map (Namen, Tooltips, Beschreibungen)
über 1023 Bytes lässt das Spiel beim Laden eines Spielstands abstürzen;
Berichte von Map-Erstellern, Spielversion nicht vermerkt.
Der erweiterte Tooltip eines Gebäudes fasst selbst 8191 Zeichen
(gesehen in 1.32.10), aber eine speicherbare Map bleibt bei 1023.</translation>
    </message>
    <message>
        <source>A string in the map&apos;s script holds about 4096 characters;
map makers&apos; reports, game version not recorded.</source>
        <translation>Ein String im Skript der Map fasst etwa 4096 Zeichen;
Berichte von Map-Erstellern, Spielversion nicht vermerkt.</translation>
    </message>
    <message>
        <source>chat line</source>
        <translation>Chatzeile</translation>
    </message>
    <message>
        <source>lobby chat</source>
        <translation>Lobby-Chat</translation>
    </message>
    <message>
        <source>object data string</source>
        <translation>Objektdaten-String</translation>
    </message>
    <message>
        <source>script string</source>
        <translation>Skript-String</translation>
    </message>
    <message>
        <source>Battle.net chat</source>
        <translation>Battle.net-Chat</translation>
    </message>
    <message>
        <source>224 bytes with the terminating NUL, the public protocol documentation of packet 0x0E</source>
        <translation>224 Bytes mit dem abschließenden NUL, die öffentliche Protokolldokumentation von Paket 0x0E</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 bytes, unverified</source>
        <translation>%1 Bytes, unbestätigt</translation>
    </message>
    <message>
        <source>%1 (%2): %3 over</source>
        <translation>%1 (%2): %3 zu viel</translation>
    </message>
</context>
<context>
    <name>mainwindow::GradientDesigner</name>
    <message>
        <source>Gradient Designer</source>
        <translation>Verlaufsdesigner</translation>
    </message>
    <message>
        <source>Click the strip to add a stop, drag a handle to move it,
double-click it to choose its colour.
Keys: Left and Right select, Shift moves by 0.01,
Insert adds, Delete removes, Enter chooses the colour</source>
        <translation>Auf den Streifen klicken fügt einen Punkt hinzu, einen Griff ziehen verschiebt ihn,
Doppelklick wählt seine Farbe.
Tasten: Links und Rechts wählen, Umschalt verschiebt um 0,01,
Einfg fügt hinzu, Entf entfernt, Eingabe wählt die Farbe</translation>
    </message>
    <message>
        <source>Gradient stops</source>
        <translation>Verlaufspunkte</translation>
    </message>
    <message>
        <source>The selected stop&apos;s position, from 0 to 1</source>
        <translation>Die Position des gewählten Punkts, von 0 bis 1</translation>
    </message>
    <message>
        <source>Stop position</source>
        <translation>Punktposition</translation>
    </message>
    <message>
        <source>The selected stop&apos;s colour: #RRGGBB, a CSS colour name or player:NAME</source>
        <translation>Die Farbe des gewählten Punkts: #RRGGBB, ein CSS-Farbname oder player:NAME</translation>
    </message>
    <message>
        <source>Stop colour</source>
        <translation>Punktfarbe</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Choose the selected stop&apos;s colour in the colour dialog</source>
        <translation>Die Farbe des gewählten Punkts im Farbdialog wählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected stop; the last one stays</source>
        <translation>Den gewählten Punkt entfernen; der letzte bleibt</translation>
    </message>
    <message>
        <source>The colour space the gradient runs through between stops</source>
        <translation>Der Farbraum, durch den der Verlauf zwischen den Punkten läuft</translation>
    </message>
    <message>
        <source>Straight between the bytes, as Build It</source>
        <translation>Geradlinig zwischen den Bytes, wie Erstellen</translation>
    </message>
    <message>
        <source>Even lightness, no muddy middle</source>
        <translation>Gleichmäßige Helligkeit, keine trübe Mitte</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as value</source>
        <translation>Um den Farbkreis, Helligkeit als Hellwert</translation>
    </message>
    <message>
        <source>Round the hue circle at an even lightness</source>
        <translation>Um den Farbkreis bei gleichmäßiger Helligkeit</translation>
    </message>
    <message>
        <source>Even lightness as CSS lab() measures it</source>
        <translation>Gleichmäßige Helligkeit, wie CSS lab() sie misst</translation>
    </message>
    <message>
        <source>Round the hue circle as CSS lch() measures it</source>
        <translation>Um den Farbkreis, wie CSS lch() ihn misst</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as lightness</source>
        <translation>Um den Farbkreis, Helligkeit als Luminanz</translation>
    </message>
    <message>
        <source>Colour space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>Colour spaces</source>
        <translation>Farbräume</translation>
    </message>
    <message>
        <source>Which way round the hue circle the gradient turns between two stops, in OkLCh, CIE LCh, HSL and HSV</source>
        <translation>In welcher Richtung der Verlauf zwischen zwei Punkten um den Farbkreis läuft, in OkLCh, CIE LCh, HSL und HSV</translation>
    </message>
    <message>
        <source>shorter way</source>
        <translation>kürzerer Weg</translation>
    </message>
    <message>
        <source>longer way</source>
        <translation>längerer Weg</translation>
    </message>
    <message>
        <source>Hue direction</source>
        <translation>Farbtonrichtung</translation>
    </message>
    <message>
        <source>Hue directions</source>
        <translation>Farbtonrichtungen</translation>
    </message>
    <message>
        <source>Hard steps: the text in this many bands of one colour each, the first in the first stop&apos;s colour and the last in the last&apos;s</source>
        <translation>Harte Stufen: der Text in so vielen Bändern je einer Farbe, das erste in der Farbe des ersten Punkts und das letzte in der des letzten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Replace the stops with a named gradient</source>
        <translation>Die Punkte durch einen benannten Verlauf ersetzen</translation>
    </message>
    <message>
        <source>Preset…</source>
        <translation>Vorlage…</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>Mirror the stops: the last colour comes first</source>
        <translation>Die Punkte spiegeln: die letzte Farbe kommt zuerst</translation>
    </message>
    <message>
        <source>Spread &amp;evenly</source>
        <translation>&amp;Gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Put the stops at even distances from 0 to 1</source>
        <translation>Die Punkte in gleichen Abständen von 0 bis 1 setzen</translation>
    </message>
    <message>
        <source>From e&amp;ditors</source>
        <translation>Aus &amp;Editoren</translation>
    </message>
    <message>
        <source>Start again from the main window&apos;s two colours and transparency</source>
        <translation>Neu beginnen mit den zwei Farben und der Transparenz des Hauptfensters</translation>
    </message>
    <message>
        <source>The game&apos;s player colours and its gold text colour</source>
        <translation>Die Spielerfarben des Spiels und seine goldene Textfarbe</translation>
    </message>
    <message>
        <source>Player colours</source>
        <translation>Spielerfarben</translation>
    </message>
    <message>
        <source>Give the selected stop the colour %1</source>
        <translation>Dem gewählten Punkt die Farbe %1 geben</translation>
    </message>
    <message>
        <source>last character on the last colour</source>
        <translation>letztes Zeichen in der letzten Farbe</translation>
    </message>
    <message>
        <source>The last character gets the last stop&apos;s colour exactly</source>
        <translation>Das letzte Zeichen erhält genau die Farbe des letzten Punkts</translation>
    </message>
    <message>
        <source>no code on spaces</source>
        <translation>kein Code auf Leerzeichen</translation>
    </message>
    <message>
        <source>Leave spaces, tabs and line breaks without a colour code</source>
        <translation>Leerzeichen, Tabs und Zeilenumbrüche ohne Farbcode lassen</translation>
    </message>
    <message>
        <source>Write a code only where the colour changes</source>
        <translation>Nur dort einen Code schreiben, wo die Farbe wechselt</translation>
    </message>
    <message>
        <source>each line its own gradient</source>
        <translation>jede Zeile ein eigener Verlauf</translation>
    </message>
    <message>
        <source>Run the gradient over each line of the input anew</source>
        <translation>Den Verlauf über jede Zeile der Eingabe neu laufen lassen</translation>
    </message>
    <message>
        <source>The input&apos;s first line as the game draws it with this gradient</source>
        <translation>Die erste Zeile der Eingabe, wie das Spiel sie mit diesem Verlauf zeichnet</translation>
    </message>
    <message>
        <source>Drawn line</source>
        <translation>Gezeichnete Zeile</translation>
    </message>
    <message>
        <source>Copy as co&amp;mmand line</source>
        <translation>Als Befehlszeile &amp;kopieren</translation>
    </message>
    <message>
        <source>Put the tintwright-cli command that writes the same output on the clipboard</source>
        <translation>Den tintwright-cli-Befehl, der dieselbe Ausgabe schreibt, in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>E&amp;rstellen</translation>
    </message>
    <message>
        <source>Colour the input with this gradient into the output; Undo brings the previous output back</source>
        <translation>Die Eingabe mit diesem Verlauf eingefärbt in die Ausgabe schreiben; Zurück holt die vorige Ausgabe wieder</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Anfügen</translation>
    </message>
    <message>
        <source>Append the input coloured with this gradient to the output; Undo brings the previous output back</source>
        <translation>Die mit diesem Verlauf eingefärbte Eingabe an die Ausgabe anfügen; Zurück holt die vorige Ausgabe wieder</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>&amp;Space:</source>
        <translation>Far&amp;braum:</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>Farbt&amp;on:</translation>
    </message>
    <message>
        <source>S&amp;teps:</source>
        <translation>S&amp;tufen:</translation>
    </message>
    <message>
        <source>Pla&amp;yer colours:</source>
        <translation>Spie&amp;lerfarben:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: type a number from 0 to 1</source>
        <translation>„%1“ ist keine Position: eine Zahl von 0 bis 1 eingeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: type #RRGGBB, a CSS colour name such as gold, or player:NAME</source>
        <translation>„%1“ ist keine Farbe: #RRGGBB, einen CSS-Farbnamen wie gold oder player:NAME eingeben</translation>
    </message>
    <message>
        <source>compact</source>
        <translation>kompakt</translation>
    </message>
    <message>
        <source>Gradient designs (*.json);;All files (*)</source>
        <translation>Verlaufsentwürfe (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The shell the command line is copied for and pasted from</source>
        <translation>Die Shell, für die die Befehlszeile kopiert und aus der sie eingefügt wird</translation>
    </message>
    <message>
        <source>POSIX shell</source>
        <translation>POSIX-Shell</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Shells</translation>
    </message>
    <message>
        <source>Paste command &amp;line</source>
        <translation>Befehlszeile e&amp;infügen</translation>
    </message>
    <message>
        <source>Take the design from a tintwright-cli command line on the clipboard, written for the shell beside it</source>
        <translation>Den Entwurf aus einer tintwright-cli-Befehlszeile in der Zwischenablage übernehmen, geschrieben für die Shell daneben</translation>
    </message>
    <message>
        <source>Sa&amp;ve Design…</source>
        <translation>Entwurf spei&amp;chern…</translation>
    </message>
    <message>
        <source>Save the stops, the space, the steps and the options to a file; tintwright-cli --design FILE writes what Build writes</source>
        <translation>Die Punkte, den Farbraum, die Stufen und die Optionen in eine Datei speichern; tintwright-cli --design DATEI schreibt, was Erstellen schreibt</translation>
    </message>
    <message>
        <source>Ope&amp;n Design…</source>
        <translation>Entwurf öff&amp;nen…</translation>
    </message>
    <message>
        <source>Replace the design by one saved to a file</source>
        <translation>Den Entwurf durch einen in einer Datei gespeicherten ersetzen</translation>
    </message>
    <message>
        <source>What the last save, open, copy or paste did</source>
        <translation>Was das letzte Speichern, Öffnen, Kopieren oder Einfügen getan hat</translation>
    </message>
    <message>
        <source>Designer message</source>
        <translation>Meldung des Designers</translation>
    </message>
    <message>
        <source>&amp;for:</source>
        <translation>f&amp;ür:</translation>
    </message>
    <message>
        <source>%1 Nothing was copied.</source>
        <translation>%1 Nichts wurde kopiert.</translation>
    </message>
    <message>
        <source>Copied the command line for %1.</source>
        <translation>Die Befehlszeile für %1 wurde kopiert.</translation>
    </message>
    <message>
        <source>The clipboard holds no command line for %1: it has %2.</source>
        <translation>Die Zwischenablage enthält keine Befehlszeile für %1: sie enthält %2.</translation>
    </message>
    <message>
        <source>Took the design from the command line.</source>
        <translation>Der Entwurf wurde aus der Befehlszeile übernommen.</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Entwurf speichern</translation>
    </message>
    <message>
        <source>The design was not saved to %1: %2.</source>
        <translation>Der Entwurf wurde nicht in %1 gespeichert: %2.</translation>
    </message>
    <message>
        <source>Saved the design to %1.</source>
        <translation>Der Entwurf wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Entwurf öffnen</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened. %2</source>
        <translation>%1 wurde nicht geöffnet. %2</translation>
    </message>
    <message>
        <source>Opened the design %1.</source>
        <translation>Der Entwurf %1 wurde geöffnet.</translation>
    </message>
</context>
<context>
    <name>mainwindow::MapStringsWindow</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Folder Map…</source>
        <translation>&amp;Ordner-Map öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>O&amp;ver its limit</source>
        <translation>Ü&amp;ber der Grenze</translation>
    </message>
    <message>
        <source>To &amp;Input</source>
        <translation>In die &amp;Eingabe</translation>
    </message>
    <message>
        <source>Colour with the &amp;Designer</source>
        <translation>Mit dem &amp;Designer färben</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Zurückschreiben</translation>
    </message>
    <message>
        <source>&amp;Colour Chosen</source>
        <translation>Gewählte &amp;färben</translation>
    </message>
    <message>
        <source>&amp;Remove Codes</source>
        <translation>Codes en&amp;tfernen</translation>
    </message>
    <message>
        <source>Map Strings</source>
        <translation>Map-Strings</translation>
    </message>
    <message>
        <source>Opens a map (.w3m, .w3x) or a string table (.wts)</source>
        <translation>Öffnet eine Map (.w3m, .w3x) oder eine String-Tabelle (.wts)</translation>
    </message>
    <message>
        <source>Opens a folder map: a folder holding the map&apos;s files</source>
        <translation>Öffnet eine Ordner-Map: einen Ordner mit den Dateien der Map</translation>
    </message>
    <message>
        <source>Writes the changed texts into the map; before the first save a backup of the map as it was goes beside it (NAME.bak)</source>
        <translation>Schreibt die geänderten Texte in die Map; vor dem ersten Speichern kommt eine Sicherung der Map, wie sie war, daneben (NAME.bak)</translation>
    </message>
    <message>
        <source>Writes the map with its changes to a new file</source>
        <translation>Schreibt die Map mit ihren Änderungen in eine neue Datei</translation>
    </message>
    <message>
        <source>Which of the map&apos;s string tables is listed</source>
        <translation>Welche String-Tabelle der Map aufgelistet ist</translation>
    </message>
    <message>
        <source>String table</source>
        <translation>String-Tabelle</translation>
    </message>
    <message>
        <source>String tables</source>
        <translation>String-Tabellen</translation>
    </message>
    <message>
        <source>Lists the entries whose label or drawn text holds these words</source>
        <translation>Listet die Einträge, deren Bezeichnung oder gezeichneter Text diese Wörter enthält</translation>
    </message>
    <message>
        <source>Filter by text or label</source>
        <translation>Nach Text oder Bezeichnung filtern</translation>
    </message>
    <message>
        <source>Lists the entries that this file of the map refers to</source>
        <translation>Listet die Einträge, auf die diese Datei der Map verweist</translation>
    </message>
    <message>
        <source>Filter by file</source>
        <translation>Nach Datei filtern</translation>
    </message>
    <message>
        <source>Files of the map</source>
        <translation>Dateien der Map</translation>
    </message>
    <message>
        <source>Lists only the entries longer than the game takes</source>
        <translation>Listet nur die Einträge, die länger sind, als das Spiel annimmt</translation>
    </message>
    <message>
        <source>The entries of the string table; the text as the game draws it, its size against its limit in UTF-8 bytes</source>
        <translation>Die Einträge der String-Tabelle; der Text, wie das Spiel ihn zeichnet, seine Größe gegen seine Grenze in UTF-8-Bytes</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s text, codes and all, in the input box</source>
        <translation>Legt den Text des gewählten Eintrags samt Codes in das Eingabefeld</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s drawn text in the input box and opens the Gradient Designer</source>
        <translation>Legt den gezeichneten Text des gewählten Eintrags in das Eingabefeld und öffnet den Verlaufsdesigner</translation>
    </message>
    <message>
        <source>Writes the output box&apos;s text into the chosen entry (Ctrl+Z here takes it back)</source>
        <translation>Schreibt den Text des Ausgabefelds in den gewählten Eintrag (Strg+Z hier nimmt es zurück)</translation>
    </message>
    <message>
        <source>Colours the drawn text of each chosen entry on its own with the Gradient Designer&apos;s gradient</source>
        <translation>Färbt den gezeichneten Text jedes gewählten Eintrags für sich mit dem Verlauf des Verlaufsdesigners</translation>
    </message>
    <message>
        <source>Takes the colour codes out of every chosen entry</source>
        <translation>Nimmt die Farbcodes aus jedem gewählten Eintrag</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them?</source>
        <translation>Die Map hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>Open a Map</source>
        <translation>Map öffnen</translation>
    </message>
    <message>
        <source>Maps and string tables (*.w3m *.w3x *.wts);;All files (*)</source>
        <translation>Maps und String-Tabellen (*.w3m *.w3x *.wts);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open a Folder Map</source>
        <translation>Ordner-Map öffnen</translation>
    </message>
    <message>
        <source>Save the Map As</source>
        <translation>Map speichern unter</translation>
    </message>
    <message>
        <source>The map&apos;s own table</source>
        <translation>Die eigene Tabelle der Map</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Geöffnet: %1</translation>
    </message>
    <message>
        <source>Not saved: the backup could not be made: %1</source>
        <translation>Nicht gespeichert: die Sicherung ließ sich nicht anlegen: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved; the map as it was is in %1</source>
        <translation>Gespeichert; die Map, wie sie war, liegt in %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>(a later entry of this id, not used) </source>
        <translation>(ein späterer Eintrag dieser ID, nicht benutzt) </translation>
    </message>
    <message>
        <source>UTF-8 bytes of the text / the most the game takes (%1)</source>
        <translation>UTF-8-Bytes des Textes / das Höchste, was das Spiel annimmt (%1)</translation>
    </message>
    <message>
        <source>object data</source>
        <translation>Objektdaten</translation>
    </message>
    <message>
        <source>other strings</source>
        <translation>andere Strings</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Jede Datei</translation>
    </message>
    <message>
        <source>Map Strings*</source>
        <translation>Map-Strings*</translation>
    </message>
    <message>
        <source>Put Back into %1</source>
        <translation>In %1 zurückgeschrieben</translation>
    </message>
    <message>
        <source>Colour %1 entries</source>
        <translation>%1 Einträge gefärbt</translation>
    </message>
    <message>
        <source>Remove the codes of %1 entries</source>
        <translation>Codes von %1 Einträgen entfernt</translation>
    </message>
    <message>
        <source>Entry %1 cannot hold that text: %2</source>
        <translation>Eintrag %1 kann diesen Text nicht fassen: %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Colour entry %1</source>
        <translation>Eintrag %1 gefärbt</translation>
    </message>
    <message>
        <source>Remove the codes of entry %1</source>
        <translation>Codes von Eintrag %1 entfernt</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>The map open; type or paste the path of a map, a folder map or a string table and press Enter to open it</source>
        <translation>Die offene Map; den Pfad einer Map, einer Ordner-Map oder einer String-Tabelle eingeben oder einfügen und Eingabe drücken, um sie zu öffnen</translation>
    </message>
    <message>
        <source>Map path</source>
        <translation>Pfad der Map</translation>
    </message>
    <message>
        <source>No map open: type its path, Open, Open Folder Map or drop one here</source>
        <translation>Keine Map offen: ihren Pfad eingeben, Öffnen, Ordner-Map öffnen oder eine hier ablegen</translation>
    </message>
</context>
<context>
    <name>mainwindow::OutputHistoryWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Output History</source>
        <translation>Ausgabeverlauf</translation>
    </message>
    <message>
        <source>Outputs of this run</source>
        <translation>Ausgaben dieser Sitzung</translation>
    </message>
    <message>
        <source>Newest first; Enter puts the chosen one back in the output box</source>
        <translation>Neueste zuerst; Eingabe legt die gewählte zurück ins Ausgabefeld</translation>
    </message>
    <message>
        <source>Every output of this run, newest first; kept until the window closes, never saved</source>
        <translation>Jede Ausgabe dieser Sitzung, neueste zuerst; behalten, bis das Fenster schließt, nie gespeichert</translation>
    </message>
    <message>
        <source>Chosen output as the game draws it</source>
        <translation>Gewählte Ausgabe, wie das Spiel sie zeichnet</translation>
    </message>
    <message>
        <source>Puts the chosen output back in the output box; Undo brings back the one it replaces</source>
        <translation>Legt die gewählte Ausgabe zurück ins Ausgabefeld; Zurück holt die ersetzte wieder</translation>
    </message>
    <message>
        <source>%1 older outputs were let go to keep the history within 128 MB</source>
        <translation>%1 ältere Ausgaben wurden verworfen, um den Verlauf unter 128 MB zu halten</translation>
    </message>
    <message>
        <source>No output yet</source>
        <translation>Noch keine Ausgabe</translation>
    </message>
    <message>
        <source>%1, %2: %3 characters, %4 UTF-8 bytes</source>
        <translation>%1, %2: %3 Zeichen, %4 UTF-8-Bytes</translation>
    </message>
    <message>
        <source>edited in the output box</source>
        <translation>im Ausgabefeld bearbeitet</translation>
    </message>
</context>
<context>
    <name>mainwindow::StopBar</name>
    <message>
        <source>Gradient stops</source>
        <translation>Verlaufspunkte</translation>
    </message>
    <message>
        <source>Stop %1 of %2 at %3 in %4. Left and Right select a stop, Shift moves it, Insert adds one, Delete removes it, Enter chooses its colour.</source>
        <translation>Punkt %1 von %2 bei %3 in %4. Links und Rechts wählen einen Punkt, Umschalt verschiebt ihn, Einfg fügt einen hinzu, Entf entfernt ihn, Eingabe wählt seine Farbe.</translation>
    </message>
</context>
</TS>
