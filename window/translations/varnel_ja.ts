<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>デスクトップセッションのディスプレイ (WAYLAND_DISPLAY または DISPLAY) に
カラーミキサーのウィンドウを開きます。
赤、緑、青をそれぞれ 0 から 255 で入力します。</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>カラーミキサーのウィンドウを開きます。
赤、緑、青をそれぞれ 0 から 255 で入力します。</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>使い方: varnel [--help | --version | 色 | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>色を指定すると、「色を貼り付け」と同じように、その色でウィンドウを開きます。
不透明な CSS の色なら何でも使えます (FF8000、&apos;#ff8000&apos;、
&apos;hsl(30 100% 50%)&apos;、rebeccapurple など)。--pick はウィンドウを開かずに
画面のピクセルを 1 つ取得し、その色を --format で指定した形式で出力します
(指定がなければコード FF8000。ほかに hex #FF8000、rgb、hsl、oklch)。
終了ステータスは取得したとき 0、取り消したとき 1、取得できない環境では 3、
色を出力できないときは 4 です。
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>カラーコード</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>CSS の 16 進数としてコピー(&amp;H)</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>CSS の rgb() としてコピー(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>色を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>画面から取得(&amp;S)</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>カラーコード。白とのコントラスト %1、黒とのコントラスト %2</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>カラーコード、CSS 名 %3。白とのコントラスト %1、黒とのコントラスト %2</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>CSS の hsl() としてコピー(&amp;L)</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>CSS の oklch() としてコピー(&amp;O)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>0 から 255 までの整数を入力します</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>ポインターの下の色</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>%1 を取得しました</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>取得を取り消しました</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>別のプログラムがポインターを使用中のため、色を取得できませんでした</translation>
    </message>
</context>
</TS>
