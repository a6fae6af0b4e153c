<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
您想要替换它吗？</translation>
    </message>
</context>
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>在桌面会话的显示器（WAYLAND_DISPLAY 或 DISPLAY）上打开调色器窗口。
分别输入红、绿、蓝三个值，每个值为 0 到 255。</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>打开调色器窗口。分别输入红、绿、蓝三个值，每个值为 0 到 255。</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>用法：varnel [--help | --version | 颜色 | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>指定颜色时，以该颜色打开窗口，与“粘贴颜色”相同：可以是任何不透明的
CSS 颜色，例如 FF8000、&apos;#ff8000&apos;、&apos;hsl(30 100% 50%)&apos; 或 rebeccapurple。
--pick 不打开窗口：从屏幕上取一个像素的颜色，并按指定的 --format 输出
（默认为代码 FF8000；另有 hex #FF8000、rgb、hsl 和 oklch）。
取色成功时退出状态为 0，取消时为 1，无法取色时为 3，无法输出颜色时为 4。
</translation>
    </message>
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast 颜色 颜色 不打开窗口：输出两种颜色的 WCAG 2 对比度，截断到两位小数
（4.47:1），然后另起一行，用英文输出 WCAG 2 对文本的评定（例如
“AA for large text only”）。退出状态为 0，有文本不是颜色时为 2。
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent 按从新到旧的顺序输出最近使用的颜色，--palette 输出调色板，每行一种，
格式与 --pick 的 --format 相同；--palette --format=gpl、ase、css 或 txt
以该文件格式输出调色板。无法读取时退出状态为 1。
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy 与 --pick 一起使用时，还会以相同格式把颜色放到剪贴板上，
由 varnel 的一个没有窗口的部分一直保留，直到另一个程序复制内容。
在没有窗口的程序无法保留剪贴板的环境（Wayland）中退出状态为 3，
无法放到剪贴板时为 4；无论哪种情况，颜色都会输出。
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>颜色代码</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>复制为 CSS 十六进制值(&amp;H)</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>复制为 CSS rgb()(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>粘贴颜色(&amp;P)</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>从屏幕取色(&amp;S)</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>颜色代码。与白色的对比度 %1，与黑色的对比度 %2</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>颜色代码，在 CSS 中名为 %3。与白色的对比度 %1，与黑色的对比度 %2</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>复制为 CSS hsl()(&amp;L)</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>复制为 CSS oklch()(&amp;O)</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>接受 0 到 255 之间的整数</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>指针下的颜色</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>已取色 %1</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>已取消取色</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>另一个程序占用了指针，未取到颜色</translation>
    </message>
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>最近使用的颜色(&amp;N)</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>调色板(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>添加到调色板(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>导出调色板(&amp;X)…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>导入调色板(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>清除最近使用的颜色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>从调色板中移除(&amp;R)</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>无法读取保存的颜色；旧文件位于 %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>颜色仅在本次会话中保留：无法写入 %1</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>调色板已满：已有 10,000 种颜色</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>导出调色板</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>导入调色板</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP 调色板</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS 自定义属性</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>纯文本，每行一种颜色</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>未导入 %1：%2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>文件大于 1 MB</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>文件包含超过 10,000 种颜色</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>第 %1 行：GIMP 调色板应以“GIMP Palette”开头</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>第 %1 行：“%2”不是颜色</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>第 %1 行：注释未闭合</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>字节 %1：ASE 文件应以“ASEF”开头</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>字节 %1：版本 %2；只能读取版本 1</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>字节 %1：文件容纳不下 %2 个块</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>字节 %1：文件在块的中间结束</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>字节 %1：块的长度超出了文件的其余部分</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>字节 %1：颜色条目的长度超出了所在的块</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>字节 %1：%2 颜色；只能读取 RGB 颜色</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>字节 %1：未知的颜色模型</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>字节 %1：RGB 值超出 0 到 1 的范围</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>字节 %1：最后一个块之后还有字节</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>文件名不以 .gpl、.ase、.css 或 .txt 结尾</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1。与参考色 %3 的对比度 %2：%4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA，大号文本为 AAA</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>仅大号文本达到 AA</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>未达到 AA</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>%1×%1 平均值，%2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>分别输入红、绿、蓝三个值，每个值为 0 到 255。右键单击或长按代码可打开其菜单。</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>设为参考色(&amp;T)</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>清除参考色(&amp;F)</translation>
    </message>
</context>
</TS>
