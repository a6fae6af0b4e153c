<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>varnel::CommandLine</name>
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
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Uso: varnel [--help | --version | COLORE | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>COLORE apre la finestra con quella miscela, come farebbe «Incolla colore»:
qualsiasi colore CSS opaco, come FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; o
rebeccapurple. --pick non apre alcuna finestra: si preleva un pixel dello
schermo e il suo colore viene scritto nel --format indicato (codice FF8000
se non specificato; hex #FF8000, rgb, hsl o oklch). Stato 0 se prelevato,
1 se annullato, 3 dove non si può prelevare nulla, 4 se il colore non si
può scrivere.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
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
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Codice colore. Contrasto %1 con il bianco, %2 con il nero</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Codice colore, chiamato %3 in CSS. Contrasto %1 con il bianco, %2 con il nero</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>Copia come CSS hs&amp;l()</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>Copia come CSS &amp;oklch()</translation>
    </message>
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
