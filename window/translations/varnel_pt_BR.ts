<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Usage: varnel [--help | --version]</source>
        <translation>Uso: varnel [--help | --version]</translation>
    </message>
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
</context>
<context>
    <name>varnel::qt::CodeLabel</name>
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
</context>
<context>
    <name>varnel::qt::Form1</name>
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
</context>
<context>
    <name>varnel::qt::ScreenPicker</name>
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
