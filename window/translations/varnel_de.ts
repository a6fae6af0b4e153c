<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Öffnet das Fenster des Farbmischers auf dem Bildschirm der Desktop-Sitzung
(WAYLAND_DISPLAY oder DISPLAY). Rot, Grün und Blau eingeben, jeweils 0 bis 255.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Öffnet das Fenster des Farbmischers. Rot, Grün und Blau eingeben,
jeweils 0 bis 255.</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Aufruf: varnel [--help | --version | FARBE | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>FARBE öffnet das Fenster mit dieser Mischung, wie „Farbe einfügen“ es täte:
jede deckende CSS-Farbe, etwa FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; oder
rebeccapurple. --pick öffnet kein Fenster: Ein Pixel des Bildschirms wird
aufgenommen und seine Farbe im angegebenen --format ausgegeben (ohne Angabe
als Code FF8000; hex #FF8000, rgb, hsl oder oklch). Status 0 nach der
Aufnahme, 1 nach Abbruch, 3, wo nichts aufgenommen werden kann, 4, wenn
die Farbe nicht ausgegeben werden kann.
</translation>
    </message>
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast FARBE FARBE öffnet kein Fenster: Es gibt das Kontrastverhältnis
der beiden Farben nach WCAG 2 aus, auf zwei Nachkommastellen abgeschnitten
(4.47:1), dann auf einer eigenen Zeile das Urteil von WCAG 2 für Text, auf
Englisch (etwa „AA for large text only“). Status 0, oder 2, wenn ein Text
keine Farbe ist.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent gibt die zuletzt verwendeten Farben aus, die neueste zuerst, und
--palette die Palette, eine pro Zeile in einem --format wie bei --pick;
--palette --format=gpl, ase, css oder txt gibt die Palette als solche Datei
aus. Status 1, wenn sie nicht gelesen werden können.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy legt mit --pick die Farbe auch in die Zwischenablage, in derselben Form,
und ein Teil von varnel ohne Fenster hält sie dort, bis ein anderes Programm
kopiert. Status 3, wo kein Programm ohne Fenster die Zwischenablage halten
kann (Wayland), 4, wenn sie nicht dorthin gelangt; die Farbe wird dennoch
ausgegeben.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>Als CSS-&amp;Hexwert kopieren</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>Als CSS-&amp;rgb() kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>Farbe &amp;einfügen</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Vom &amp;Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Farbcode. Kontrast %1 mit Weiß, %2 mit Schwarz</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Farbcode, in CSS %3. Kontrast %1 mit Weiß, %2 mit Schwarz</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>Als CSS-hs&amp;l() kopieren</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>Als CSS-&amp;oklch() kopieren</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>Nimmt eine ganze Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>Farbe unter dem Zeiger</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>%1 aufgenommen</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Aufnahme abgebrochen</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>Ein anderes Programm hält den Zeiger; nichts wurde aufgenommen</translation>
    </message>
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>Zuletzt verwendete &amp;Farben</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>&amp;Zur Palette hinzufügen</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>Palette e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>Palette &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>Zuletzt verwendete Farben &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>Aus der Palette &amp;entfernen</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>Die gespeicherten Farben konnten nicht gelesen werden; die alte Datei ist %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>Die Farben bleiben nur für diese Sitzung erhalten: In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>Die Palette ist voll: Sie enthält 10.000 Farben</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Palette exportieren</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Palette importieren</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>Reiner Text, eine Farbe pro Zeile</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 wurde nicht importiert: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>Die Datei ist größer als 1 MB</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>Die Datei enthält mehr als 10.000 Farben</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>Zeile %1: Eine GIMP-Palette beginnt mit „GIMP Palette“</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>Zeile %1: „%2“ ist keine Farbe</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>Zeile %1: ein Kommentar, der nie geschlossen wird</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>Byte %1: Eine ASE-Datei beginnt mit „ASEF“</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>Byte %1: Version %2; nur Version 1 wird gelesen</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>Byte %1: %2 Blöcke passen nicht in die Datei</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>Byte %1: Die Datei endet innerhalb eines Blocks</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>Byte %1: ein Block, der länger ist als der Rest der Datei</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>Byte %1: ein Farbeintrag, der länger ist als sein Block</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>Byte %1: eine Farbe im Modell %2; nur RGB-Farben werden gelesen</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>Byte %1: ein unbekanntes Farbmodell</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>Byte %1: ein RGB-Wert außerhalb von 0 bis 1</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>Byte %1: Bytes nach dem letzten Block</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>der Name endet nicht auf .gpl, .ase, .css oder .txt</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. Kontrast %2 mit der Referenz %3: %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, und AAA für großen Text</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>AA nur für großen Text</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>AA nicht erfüllt</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>Mittelwert aus %1 mal %1, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>Rot, Grün und Blau eingeben, jeweils 0 bis 255. Für das Menü den Code mit der rechten Maustaste anklicken oder lange drücken.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>Als Referenz fes&amp;tlegen</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>Referenz &amp;aufheben</translation>
    </message>
</context>
</TS>
