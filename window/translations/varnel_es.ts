<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Uso: varnel [--help | --version | COLOR | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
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
</context>
</TS>
