<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-la?</translation>
    </message>
</context>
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Uso: varnel [--help | --version | COR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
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
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast COR COR não abre janela: escreve a razão de contraste WCAG 2 das
duas cores, truncada em duas casas decimais (4.47:1), e depois, numa linha
própria, o veredito da WCAG 2 para texto, em inglês (como “AA for large text
only”). Status 0, ou 2 quando um texto não é uma cor.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent escreve as cores recentes, a mais nova primeiro, e --palette a
paleta, uma por linha num --format como o de --pick; --palette --format=gpl,
ase, css ou txt escreve a paleta como esse arquivo. Status 1 quando não
podem ser lidas.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy, com --pick, põe a cor também na área de transferência, na mesma
forma, e uma parte do varnel sem janela a mantém lá até que outro programa
copie. Status 3 onde nenhum programa sem janela pode manter a área de
transferência (Wayland), 4 quando ela não pode ser posta lá; a cor é
escrita mesmo assim.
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
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>Cores rece&amp;ntes</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>&amp;Adicionar à paleta</translation>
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
        <translation>&amp;Limpar cores recentes</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>&amp;Remover da paleta</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>Não foi possível ler as cores salvas; o arquivo antigo é %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>As cores serão mantidas só nesta sessão: não é possível gravar em %1</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>A paleta está cheia: ela tem 10.000 cores</translation>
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
        <translation>Paleta do GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriedades personalizadas CSS</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>Texto simples, uma cor por linha</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 não foi importado: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>o arquivo é maior que 1 MB</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>o arquivo tem mais de 10.000 cores</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>linha %1: uma paleta do GIMP começa com “GIMP Palette”</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>linha %1: “%2” não é uma cor</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>linha %1: um comentário que nunca é fechado</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>byte %1: um arquivo ASE começa com “ASEF”</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>byte %1: versão %2; só a versão 1 é lida</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>byte %1: %2 blocos não cabem no arquivo</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>byte %1: o arquivo termina dentro de um bloco</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>byte %1: um bloco maior que o resto do arquivo</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>byte %1: uma entrada de cor maior que o seu bloco</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>byte %1: uma cor %2; só cores RGB são lidas</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>byte %1: um modelo de cor desconhecido</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>byte %1: um valor RGB fora do intervalo de 0 a 1</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>byte %1: bytes após o último bloco</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>o nome não termina em .gpl, .ase, .css nem .txt</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. Contraste %2 com a referência %3: %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, e AAA para texto grande</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>AA só para texto grande</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>não atende AA</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>Média de %1 por %1, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>Digite o vermelho, o verde e o azul, cada um de 0 a 255. Clique com o botão direito no código ou toque nele e segure para abrir o menu.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>&amp;Definir como referência</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>Limpar re&amp;ferência</translation>
    </message>
</context>
</TS>
