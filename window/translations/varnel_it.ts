<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Uso: varnel [--help | --version | COLORE | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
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
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast COLORE COLORE non apre alcuna finestra: scrive il rapporto di
contrasto WCAG 2 dei due colori, troncato a due decimali (4.47:1), poi su
una riga a sé il verdetto di WCAG 2 per il testo, in inglese (ad esempio «AA
for large text only»). Stato 0, oppure 2 se un testo non è un colore.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent scrive i colori recenti, dal più recente, e --palette la tavolozza,
uno per riga in un --format come per --pick; --palette --format=gpl, ase,
css o txt scrive la tavolozza come quel file. Stato 1 se non si possono
leggere.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy, con --pick, mette il colore anche negli appunti, nella stessa forma,
e una parte di varnel senza finestra ve lo tiene finché un altro programma
non copia. Stato 3 dove nessun programma senza finestra può tenere gli
appunti (Wayland), 4 se non si può metterlo lì; il colore viene scritto
comunque.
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
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>Colori rece&amp;nti</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>&amp;Tavolozza</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>&amp;Aggiungi alla tavolozza</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>Es&amp;porta tavolozza…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>I&amp;mporta tavolozza…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>&amp;Cancella colori recenti</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>&amp;Rimuovi dalla tavolozza</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>Impossibile leggere i colori salvati; il vecchio file è %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>I colori sono conservati solo per questa sessione: impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>La tavolozza è piena: contiene 10.000 colori</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Esporta tavolozza</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Importa tavolozza</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Tavolozza di GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Proprietà personalizzate CSS</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>Testo semplice, un colore per riga</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 non è stato importato: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>il file supera 1 MB</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>il file contiene più di 10.000 colori</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>riga %1: una tavolozza di GIMP inizia con «GIMP Palette»</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>riga %1: «%2» non è un colore</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>riga %1: un commento che non viene mai chiuso</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>byte %1: un file ASE inizia con «ASEF»</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>byte %1: versione %2; viene letta solo la versione 1</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>byte %1: %2 blocchi non possono stare nel file</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>byte %1: il file termina all&apos;interno di un blocco</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>byte %1: un blocco più lungo del resto del file</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>byte %1: una voce di colore più lunga del suo blocco</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>byte %1: un colore %2; vengono letti solo i colori RGB</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>byte %1: un modello di colore sconosciuto</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>byte %1: un valore RGB al di fuori dell&apos;intervallo da 0 a 1</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>byte %1: byte dopo l&apos;ultimo blocco</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>il nome non termina con .gpl, .ase, .css o .txt</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. Contrasto %2 con il riferimento %3: %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, e AAA per testo grande</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>AA solo per testo grande</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>non supera AA</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>Media su %1 per %1, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>Digitare rosso, verde e blu, ciascuno da 0 a 255. Fare clic destro o tenere premuto sul codice per aprirne il menu.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>Imposta come ri&amp;ferimento</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>Rimuo&amp;vi riferimento</translation>
    </message>
</context>
</TS>
