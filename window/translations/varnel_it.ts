<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Usage: varnel [--help | --version]</source>
        <translation>Uso: varnel [--help | --version]</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Apre la finestra del miscelatore di colori sullo schermo della sessione desktop
(WAYLAND_DISPLAY o DISPLAY). Digitare rosso, verde e blu, ciascuno da 0 a 255.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Apre la finestra del miscelatore di colori. Digitare rosso, verde e blu,
ciascuno da 0 a 255.</translation>
    </message>
</context>
<context>
    <name>varnel::qt::CodeLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Codice colore</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>Copia come CSS &amp;esadecimale</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>Copia come CSS &amp;rgb()</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>&amp;Incolla colore</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Preleva dallo &amp;schermo</translation>
    </message>
</context>
<context>
    <name>varnel::qt::Form1</name>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>Accetta un numero intero da 0 a 255</translation>
    </message>
</context>
<context>
    <name>varnel::qt::ScreenPicker</name>
    <message>
        <source>Colour under the pointer</source>
        <translation>Colore sotto il puntatore</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Colore %1 prelevato</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Prelievo annullato</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>Un altro programma trattiene il puntatore; non è stato prelevato nulla</translation>
    </message>
</context>
</TS>
