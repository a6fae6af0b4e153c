<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 존재합니다.
바꾸시겠습니까?</translation>
    </message>
</context>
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>사용법: varnel [--help | --version | 색상 | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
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
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast 색상 색상은 창을 열지 않고 두 색상의 WCAG 2 대비율을 소수점 둘째
자리까지 잘라서 출력하고(4.47:1), 다음 줄에 텍스트에 대한 WCAG 2 판정을
영어로 출력합니다(예: &quot;AA for large text only&quot;). 상태는 0이며, 텍스트가
색상이 아니면 2입니다.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent는 최근 색상을 최신 순으로, --palette는 팔레트를 --pick과 같은
--format으로 한 줄에 하나씩 출력합니다. --palette --format=gpl, ase, css,
txt는 팔레트를 그 파일 형식으로 출력합니다. 읽을 수 없으면 상태는 1입니다.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy를 --pick과 함께 쓰면 색상을 같은 형식으로 클립보드에도 넣고,
창이 없는 varnel의 일부가 다른 프로그램이 복사할 때까지 그것을 유지합니다.
창이 없는 프로그램이 클립보드를 유지할 수 없는 환경(Wayland)에서는 상태 3,
클립보드에 넣을 수 없으면 4입니다. 어느 경우든 색상은 출력됩니다.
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
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>최근 색상(&amp;N)</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>팔레트(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>팔레트에 추가(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>팔레트 내보내기(&amp;X)…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>팔레트 가져오기(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>최근 색상 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>팔레트에서 제거(&amp;R)</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>저장된 색상을 읽을 수 없습니다. 이전 파일 위치: %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>%1에 쓸 수 없어서 색상이 이번 세션에만 유지됩니다</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>팔레트가 가득 찼습니다. 색상 10,000개가 들어 있습니다</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>팔레트 내보내기</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>팔레트 가져오기</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP 팔레트</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS 사용자 지정 속성</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>일반 텍스트, 한 줄에 색상 하나</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 파일을 가져오지 않았습니다: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>파일이 1MB보다 큽니다</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>파일에 색상이 10,000개보다 많습니다</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>%1번째 줄: GIMP 팔레트는 &quot;GIMP Palette&quot;로 시작해야 합니다</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>%1번째 줄: &quot;%2&quot;은(는) 색상이 아닙니다</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>%1번째 줄: 닫히지 않은 주석이 있습니다</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>바이트 %1: ASE 파일은 &quot;ASEF&quot;로 시작해야 합니다</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>바이트 %1: 버전 %2입니다. 버전 1만 읽을 수 있습니다</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>바이트 %1: 블록 %2개가 파일에 들어갈 수 없습니다</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>바이트 %1: 블록 중간에서 파일이 끝납니다</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>바이트 %1: 파일의 나머지 부분보다 긴 블록입니다</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>바이트 %1: 블록보다 긴 색상 항목입니다</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>바이트 %1: %2 색상입니다. RGB 색상만 읽을 수 있습니다</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>바이트 %1: 알 수 없는 색상 모델입니다</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>바이트 %1: 0에서 1 사이를 벗어난 RGB 값입니다</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>바이트 %1: 마지막 블록 뒤에 바이트가 더 있습니다</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 파일을 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>파일 이름이 .gpl, .ase, .css, .txt 중 어느 것으로도 끝나지 않습니다</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. 기준 색(%3)과의 대비 %2: %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, 큰 텍스트는 AAA</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>큰 텍스트에서만 AA</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>AA 미달</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>%1×%1 평균, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>빨강, 초록, 파랑 값을 각각 0부터 255까지 입력하세요. 코드를 마우스 오른쪽 버튼으로 클릭하거나 길게 누르면 메뉴가 열립니다.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>기준 색으로 설정(&amp;T)</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>기준 색 해제(&amp;F)</translation>
    </message>
</context>
</TS>
