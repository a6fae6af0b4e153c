<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El fichero %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Abre la ventana del mezclador de colores en la pantalla de la sesión
de escritorio (WAYLAND_DISPLAY o DISPLAY). Escriba el rojo, el verde
y el azul, cada uno de 0 a 255.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Abre la ventana del mezclador de colores. Escriba el rojo, el verde y el azul,
cada uno de 0 a 255.</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Uso: varnel [--help | --version | COLOR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>COLOR abre la ventana con esa mezcla, como haría «Pegar color»: cualquier
color CSS opaco, como FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; o rebeccapurple.
--pick no abre ninguna ventana: capture un píxel de la pantalla y su color
se escribe en el --format indicado (código FF8000 si no se indica; hex
#FF8000, rgb, hsl u oklch). Estado 0 si se capturó, 1 si se canceló, 3
donde no se puede capturar nada y 4 si el color no se puede escribir.
</translation>
    </message>
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast COLOR COLOR no abre ninguna ventana: escribe la relación de
contraste WCAG 2 de los dos colores, truncada a dos decimales (4.47:1), y
después, en una línea aparte, el veredicto de WCAG 2 para texto, en inglés
(como «AA for large text only»). Estado 0, o 2 si un texto no es un color.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent escribe los colores recientes, el más reciente primero, y --palette
la paleta, uno por línea en un --format como el de --pick; --palette
--format=gpl, ase, css o txt escribe la paleta como ese archivo. Estado 1 si
no se pueden leer.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy, con --pick, pone también el color en el portapapeles, en la misma
forma, y una parte de varnel sin ventana lo mantiene allí hasta que otro
programa copie. Estado 3 donde ningún programa sin ventana puede retener el
portapapeles (Wayland) y 4 si no se puede poner allí; el color se escribe
de todos modos.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Código de color</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>Copiar como CSS &amp;hexadecimal</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>Copiar como CSS &amp;rgb()</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>&amp;Pegar color</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Capturar de la pa&amp;ntalla</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Código de color. Contraste %1 con el blanco, %2 con el negro</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Código de color, llamado %3 en CSS. Contraste %1 con el blanco, %2 con el negro</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>Copiar como CSS hs&amp;l()</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>Copiar como CSS &amp;oklch()</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>Admite un número entero de 0 a 255</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>Color bajo el puntero</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Color %1 capturado</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Captura cancelada</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>Otro programa tiene el puntero; no se capturó nada</translation>
    </message>
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>Colores r&amp;ecientes</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>Pale&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>&amp;Añadir a la paleta</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>E&amp;xportar paleta…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>&amp;Importar paleta…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>&amp;Borrar colores recientes</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>&amp;Quitar de la paleta</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>No se pudieron leer los colores guardados; el archivo anterior es %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>Los colores se guardan solo durante esta sesión: no se puede escribir en %1</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>La paleta está llena: contiene 10.000 colores</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Importar paleta</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta de GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propiedades personalizadas de CSS</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>Texto sin formato, un color por línea</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>No se importó %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>el archivo ocupa más de 1 MB</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>el archivo contiene más de 10.000 colores</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>línea %1: una paleta de GIMP empieza por «GIMP Palette»</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>línea %1: «%2» no es un color</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>línea %1: un comentario que nunca se cierra</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>byte %1: un archivo ASE empieza por «ASEF»</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>byte %1: versión %2; solo se lee la versión 1</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>byte %1: %2 bloques no caben en el archivo</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>byte %1: el archivo termina dentro de un bloque</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>byte %1: un bloque más largo que el resto del archivo</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>byte %1: una entrada de color más larga que su bloque</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>byte %1: un color %2; solo se leen colores RGB</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>byte %1: un modelo de color desconocido</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>byte %1: un valor RGB fuera del intervalo de 0 a 1</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>byte %1: bytes después del último bloque</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>su nombre no termina en .gpl, .ase, .css ni .txt</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. Contraste %2 con la referencia %3: %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, y AAA para texto grande</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>AA solo para texto grande</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>no cumple AA</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>Promedio de %1 por %1, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>Escriba el rojo, el verde y el azul, cada uno de 0 a 255. Haga clic derecho o mantenga pulsado el código para abrir su menú.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>Establecer como re&amp;ferencia</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>&amp;Quitar referencia</translation>
    </message>
</context>
</TS>
