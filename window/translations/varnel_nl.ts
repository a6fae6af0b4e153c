<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Usage: varnel [--help | --version]</source>
        <translation>Gebruik: varnel [--help | --version]</translation>
    </message>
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
</context>
<context>
    <name>varnel::qt::CodeLabel</name>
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
</context>
<context>
    <name>varnel::qt::Form1</name>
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
</context>
<context>
    <name>varnel::qt::ScreenPicker</name>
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
