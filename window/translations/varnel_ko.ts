<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Usage: varnel [--help | --version]</source>
        <translation>사용법: varnel [--help | --version]</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>데스크톱 세션의 디스플레이(WAYLAND_DISPLAY 또는 DISPLAY)에
색상 혼합기 창을 엽니다. 빨강, 초록, 파랑 값을 각각 0부터 255까지 입력하세요.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>색상 혼합기 창을 엽니다. 빨강, 초록, 파랑 값을 각각 0부터 255까지 입력하세요.</translation>
    </message>
</context>
<context>
    <name>varnel::qt::CodeLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>색상 코드</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>CSS 16진수로 복사(&amp;H)</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>CSS rgb()로 복사(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>색상 붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>화면에서 색상 선택(&amp;S)</translation>
    </message>
</context>
<context>
    <name>varnel::qt::Form1</name>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>0부터 255까지의 정수를 입력합니다</translation>
    </message>
</context>
<context>
    <name>varnel::qt::ScreenPicker</name>
    <message>
        <source>Colour under the pointer</source>
        <translation>포인터 아래의 색상</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>%1 색상을 선택했습니다</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>선택이 취소되었습니다</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>다른 프로그램이 포인터를 사용 중이어서 아무것도 선택하지 않았습니다</translation>
    </message>
</context>
</TS>
