<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Opent het venster van de kleurenmenger op het scherm van de bureaubladsessie
(WAYLAND_DISPLAY of DISPLAY). Typ rood, groen en blauw, elk van 0 tot en
met 255.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Opent het venster van de kleurenmenger. Typ rood, groen en blauw, elk van 0 tot
en met 255.</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Gebruik: varnel [--help | --version | KLEUR | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>KLEUR opent het venster met die menging, zoals Kleur plakken zou doen: elke
dekkende CSS-kleur, zoals FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; of
rebeccapurple. --pick opent geen venster: kies een pixel van het scherm, en
de kleur ervan wordt geschreven in het opgegeven --format (code FF8000 als
niets is opgegeven; hex #FF8000, rgb, hsl of oklch). Status 0 na het kiezen,
1 na annuleren, 3 waar niets gekozen kan worden, 4 als de kleur niet
geschreven kan worden.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Kleurcode</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>Kopiëren als CSS-&amp;hex</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>Kopiëren als CSS-&amp;rgb()</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>Kleur &amp;plakken</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Van het &amp;scherm kiezen</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Kleurcode. Contrast %1 met wit, %2 met zwart</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Kleurcode, in CSS %3 genoemd. Contrast %1 met wit, %2 met zwart</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>Kopiëren als CSS-hs&amp;l()</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>Kopiëren als CSS-&amp;oklch()</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>Accepteert een geheel getal van 0 tot en met 255</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>Kleur onder de aanwijzer</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Kleur %1 gekozen</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Kiezen geannuleerd</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>Een ander programma houdt de aanwijzer vast; er is niets gekozen</translation>
    </message>
</context>
</TS>
