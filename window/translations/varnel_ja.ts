<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
</context>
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>使い方: varnel [--help | --version | 色 | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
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
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast 色 色 はウィンドウを開かずに、2 つの色の WCAG 2 のコントラスト比を
小数点以下 2 桁に切り捨てて出力し (4.47:1)、続く行に WCAG 2 によるテキストの
判定を英語で出力します (「AA for large text only」など)。
終了ステータスは 0、テキストが色でないときは 2 です。
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent は最近使用した色を新しい順に、--palette はパレットを、--pick と同じ
--format で 1 行に 1 色ずつ出力します。--palette --format=gpl、ase、css、txt
はパレットをそのファイル形式で出力します。
読み込めないときの終了ステータスは 1 です。
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy を --pick と一緒に指定すると、色を同じ形式でクリップボードにも
入れ、ウィンドウのない varnel の一部が、ほかのプログラムがコピーするまで
それを保持します。ウィンドウのないプログラムがクリップボードを保持できない
環境 (Wayland) では終了ステータス 3、クリップボードに入れられないときは 4 です。
どちらの場合も色は出力されます。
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
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>最近使用した色(&amp;N)</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>パレット(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>パレットに追加(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>パレットをエクスポート(&amp;X)…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>パレットをインポート(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>最近使用した色をクリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>パレットから削除(&amp;R)</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>保存した色を読み込めませんでした。古いファイルは %1 です</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>%1 に書き込めないため、色はこのセッションの間だけ保持されます</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>パレットがいっぱいです。10,000 色が入っています</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>パレットのエクスポート</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>パレットのインポート</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP パレット</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS カスタムプロパティ</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>プレーンテキスト (1 行に 1 色)</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 はインポートされませんでした: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>ファイルが 1 MB を超えています</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>ファイルの色が 10,000 色を超えています</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>%1 行目: GIMP パレットは「GIMP Palette」で始まります</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>%1 行目: 「%2」は色ではありません</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>%1 行目: コメントが閉じられていません</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>バイト %1: ASE ファイルは「ASEF」で始まります</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>バイト %1: バージョン %2 です。読み込めるのはバージョン 1 だけです</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>バイト %1: %2 個のブロックはファイルに収まりません</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>バイト %1: ブロックの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>バイト %1: ファイルの残りより長いブロックです</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>バイト %1: ブロックより長い色のエントリです</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>バイト %1: %2 の色です。読み込めるのは RGB の色だけです</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>バイト %1: 不明なカラーモデルです</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>バイト %1: 0 から 1 の範囲外の RGB 値です</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>バイト %1: 最後のブロックの後にバイトがあります</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>ファイル名の末尾が .gpl、.ase、.css、.txt のいずれでもありません</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1。基準色 %3 とのコントラスト %2 (%4)</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA (大きな文字では AAA)</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>大きな文字でのみ AA</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>AA 不適合</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>%1×%1 の平均、%2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>赤、緑、青をそれぞれ 0 から 255 で入力します。コードを右クリックまたは長押しするとメニューが開きます。</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>基準色に設定(&amp;T)</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>基準色を解除(&amp;F)</translation>
    </message>
</context>
</TS>
