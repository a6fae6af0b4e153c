<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Usage: varnel [--help | --version]</source>
        <translation>Użycie: varnel [--help | --version]</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Otwiera okno miksera kolorów na ekranie sesji pulpitu (WAYLAND_DISPLAY
lub DISPLAY). Wpisz składowe: czerwoną, zieloną i niebieską, każdą od 0
do 255.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Otwiera okno miksera kolorów. Wpisz składowe: czerwoną, zieloną i niebieską,
każdą od 0 do 255.</translation>
    </message>
</context>
<context>
    <name>varnel::qt::CodeLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Kod koloru</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>Skopiuj jako CSS &amp;hex</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>Skopiuj jako CSS &amp;rgb()</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>&amp;Wklej kolor</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>&amp;Pobierz z ekranu</translation>
    </message>
</context>
<context>
    <name>varnel::qt::Form1</name>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>Przyjmuje liczbę całkowitą od 0 do 255</translation>
    </message>
</context>
<context>
    <name>varnel::qt::ScreenPicker</name>
    <message>
        <source>Colour under the pointer</source>
        <translation>Kolor pod wskaźnikiem</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Pobrano kolor %1</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Anulowano pobieranie</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>Inny program przejął wskaźnik; nic nie pobrano</translation>
    </message>
</context>
</TS>
