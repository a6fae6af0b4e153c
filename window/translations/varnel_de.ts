<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Aufruf: varnel [--help | --version | FARBE | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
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
</context>
</TS>
