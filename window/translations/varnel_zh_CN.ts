<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>用法：varnel [--help | --version | 颜色 | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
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
</context>
</TS>
