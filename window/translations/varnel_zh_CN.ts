<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Usage: varnel [--help | --version]</source>
        <translation>用法：varnel [--help | --version]</translation>
    </message>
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
</context>
<context>
    <name>varnel::qt::CodeLabel</name>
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
</context>
<context>
    <name>varnel::qt::Form1</name>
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
</context>
<context>
    <name>varnel::qt::ScreenPicker</name>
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
