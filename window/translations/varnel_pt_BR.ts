<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Abre a janela do misturador de cores na tela da sessão da área de trabalho
(WAYLAND_DISPLAY ou DISPLAY). Digite o vermelho, o verde e o azul, cada um
de 0 a 255.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Abre a janela do misturador de cores. Digite o vermelho, o verde e o azul,
cada um de 0 a 255.</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Uso: varnel [--help | --version | COR | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>COR abre a janela com essa mistura, como faria &quot;Colar cor&quot;: qualquer cor
CSS opaca, como FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; ou rebeccapurple.
--pick não abre nenhuma janela: capture um pixel da tela, e sua cor é
escrita no --format indicado (código FF8000 se nada for dito; hex #FF8000,
rgb, hsl ou oklch). Status 0 quando capturada, 1 quando cancelada, 3 onde
nada pode ser capturado, 4 quando a cor não pode ser escrita.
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
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Código de cor</translation>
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
        <translation>C&amp;olar cor</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Capturar da t&amp;ela</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Código de cor. Contraste %1 com o branco, %2 com o preto</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Código de cor, chamado %3 em CSS. Contraste %1 com o branco, %2 com o preto</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>Copiar como CSS hs&amp;l()</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>Copiar como CSS o&amp;klch()</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Aceita um número inteiro de 0 a 255</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>Cor sob o ponteiro</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Cor %1 capturada</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Captura cancelada</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>Outro programa está usando o ponteiro; nada foi capturado</translation>
    </message>
</context>
</TS>
