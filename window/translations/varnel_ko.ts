<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>varnel::CommandLine</name>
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
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>사용법: varnel [--help | --version | 색상 | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>색상을 지정하면 &quot;색상 붙여넣기&quot;처럼 그 색상으로 창을 엽니다. 불투명한
CSS 색상이면 무엇이든 됩니다(FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos;,
rebeccapurple 등). --pick은 창을 열지 않고 화면의 픽셀 하나를 선택해
그 색상을 지정한 --format으로 출력합니다(지정하지 않으면 코드 FF8000,
그 밖에 hex #FF8000, rgb, hsl, oklch). 선택하면 상태 0, 취소하면 1,
선택할 수 없는 환경에서는 3, 색상을 출력할 수 없으면 4입니다.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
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
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>색상 코드. 흰색과의 대비 %1, 검은색과의 대비 %2</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>색상 코드, CSS 이름은 %3. 흰색과의 대비 %1, 검은색과의 대비 %2</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>CSS hsl()로 복사(&amp;L)</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>CSS oklch()로 복사(&amp;O)</translation>
    </message>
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
