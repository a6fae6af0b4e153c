<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Открывает окно микшера цветов на дисплее сеанса рабочего стола
(WAYLAND_DISPLAY или DISPLAY). Введите красный, зелёный и синий,
каждый от 0 до 255.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Открывает окно микшера цветов. Введите красный, зелёный и синий,
каждый от 0 до 255.</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Использование: varnel [--help | --version | ЦВЕТ | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>ЦВЕТ открывает окно с этим цветом, как «Вставить цвет»: подходит любой
непрозрачный цвет CSS, например FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; или
rebeccapurple. --pick не открывает окно: выберите пиксель на экране, и его
цвет будет выведен в указанном --format (по умолчанию код FF8000; hex
#FF8000, rgb, hsl или oklch). Код возврата 0, если цвет выбран, 1 при
отмене, 3, если выбрать цвет с экрана здесь невозможно, 4, если цвет
не удаётся вывести.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Код цвета</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>Копировать как &amp;шестнадцатеричный код CSS</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>Копировать как &amp;функцию CSS rgb()</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>Вст&amp;авить цвет</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Взять цвет с &amp;экрана</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Код цвета. Контраст %1 с белым, %2 с чёрным</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Код цвета, в CSS называется %3. Контраст %1 с белым, %2 с чёрным</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>Копировать как фу&amp;нкцию CSS hsl()</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>Копировать как функ&amp;цию CSS oklch()</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>Принимает целое число от 0 до 255</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>Цвет под указателем</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Взят цвет %1</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Выбор цвета отменён</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>Указатель занят другой программой; ничего не выбрано</translation>
    </message>
</context>
</TS>
