<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
</context>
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Gebruik: varnel [--help | --version | KLEUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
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
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast KLEUR KLEUR opent geen venster: het schrijft de
contrastverhouding van de twee kleuren volgens WCAG 2, afgekapt op twee
decimalen (4.47:1), en daarna op een eigen regel het oordeel van WCAG 2 voor
tekst, in het Engels (zoals ‘AA for large text only’). Status 0, of 2 als
een tekst geen kleur is.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent schrijft de recente kleuren, de nieuwste eerst, en --palette het
palet, één per regel in een --format zoals bij --pick; --palette
--format=gpl, ase, css of txt schrijft het palet als zo&apos;n bestand. Status 1
als ze niet gelezen kunnen worden.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy zet met --pick de kleur ook op het klembord, in dezelfde vorm, en een
deel van varnel zonder venster houdt hem daar tot een ander programma
kopieert. Status 3 waar geen programma zonder venster het klembord kan
vasthouden (Wayland), 4 als hij er niet op gezet kan worden; de kleur wordt
toch geschreven.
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
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>Re&amp;cente kleuren</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>P&amp;alet</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>Aan palet &amp;toevoegen</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>Palet e&amp;xporteren…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>Palet &amp;importeren…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>Recente kleuren &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>Uit palet &amp;verwijderen</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>De bewaarde kleuren konden niet worden gelezen; het oude bestand is %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>Kleuren worden alleen voor deze sessie bewaard: er kan niet naar %1 worden geschreven</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>Het palet is vol: het bevat 10.000 kleuren</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Palet exporteren</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Palet importeren</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-palet</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Aangepaste CSS-eigenschappen</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>Platte tekst, één kleur per regel</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 is niet geïmporteerd: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>het bestand is groter dan 1 MB</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>het bestand bevat meer dan 10.000 kleuren</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>regel %1: een GIMP-palet begint met ‘GIMP Palette’</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>regel %1: ‘%2’ is geen kleur</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>regel %1: commentaar dat nooit wordt afgesloten</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>byte %1: een ASE-bestand begint met ‘ASEF’</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>byte %1: versie %2; alleen versie 1 wordt gelezen</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>byte %1: %2 blokken passen niet in het bestand</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>byte %1: het bestand eindigt midden in een blok</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>byte %1: een blok dat langer is dan de rest van het bestand</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>byte %1: een kleuritem dat langer is dan zijn blok</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>byte %1: een %2-kleur; alleen RGB-kleuren worden gelezen</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>byte %1: een onbekend kleurmodel</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>byte %1: een RGB-waarde buiten 0 tot en met 1</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>byte %1: bytes na het laatste blok</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>de naam eindigt niet op .gpl, .ase, .css of .txt</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. Contrast %2 met de referentie %3: %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, en AAA voor grote tekst</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>alleen AA voor grote tekst</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>voldoet niet aan AA</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>Gemiddelde van %1 bij %1, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>Typ rood, groen en blauw, elk van 0 tot en met 255. Klik met de rechtermuisknop op de code of houd hem ingedrukt voor het menu.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>Als re&amp;ferentie instellen</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>Referentie &amp;wissen</translation>
    </message>
</context>
</TS>
