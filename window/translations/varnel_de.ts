<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>varnel::qt::CodeLabel</name>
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
</context>
<context>
    <name>varnel::qt::Form1</name>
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
</context>
<context>
    <name>varnel::qt::ScreenPicker</name>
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
