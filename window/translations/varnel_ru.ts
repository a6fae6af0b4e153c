<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Использование: varnel [--help | --version | ЦВЕТ | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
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
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast ЦВЕТ ЦВЕТ не открывает окно: выводит коэффициент контрастности
двух цветов по WCAG 2, усечённый до двух знаков после точки (4.47:1), затем
отдельной строкой оценку WCAG 2 для текста, по-английски (например, «AA for
large text only»). Код возврата 0 или 2, если текст не является цветом.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent выводит последние цвета, начиная с самого нового, а --palette —
палитру, по одному цвету в строке в --format, как у --pick; --palette
--format=gpl, ase, css или txt выводит палитру в виде такого файла. Код
возврата 1, если их не удаётся прочитать.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy вместе с --pick помещает цвет ещё и в буфер обмена, в том же виде,
и часть varnel без окна держит его там, пока другая программа что-нибудь
не скопирует. Код возврата 3, если программа без окна не может держать буфер
обмена (Wayland), 4, если поместить цвет туда не удаётся; цвет выводится
в любом случае.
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
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>&amp;Последние цвета</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>Па&amp;литра</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>&amp;Добавить в палитру</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>Эк&amp;спорт палитры…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>&amp;Импорт палитры…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>&amp;Очистить последние цвета</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>&amp;Удалить из палитры</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>Не удалось прочитать сохранённые цвета; старый файл: %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>Цвета сохраняются только на время сеанса: запись в %1 невозможна</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>Палитра заполнена: в ней 10 000 цветов</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Экспорт палитры</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Импорт палитры</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Палитра GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Пользовательские свойства CSS</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>Обычный текст, по одному цвету в строке</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>Файл %1 не импортирован: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>файл больше 1 МБ</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>в файле больше 10 000 цветов</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>строка %1: палитра GIMP начинается с «GIMP Palette»</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>строка %1: «%2» — не цвет</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>строка %1: комментарий не закрыт</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>байт %1: файл ASE начинается с «ASEF»</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>байт %1: версия %2; читается только версия 1</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>байт %1: число блоков (%2) не умещается в файле</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>байт %1: файл обрывается внутри блока</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>байт %1: блок длиннее остатка файла</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>байт %1: запись цвета длиннее своего блока</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>байт %1: цвет в модели %2; читаются только цвета RGB</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>байт %1: неизвестная цветовая модель</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>байт %1: значение RGB вне диапазона от 0 до 1</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>байт %1: лишние байты после последнего блока</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>имя не оканчивается на .gpl, .ase, .css или .txt</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. Контраст %2 с опорным цветом %3: %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, а для крупного текста AAA</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>AA только для крупного текста</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>не соответствует AA</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>Среднее по %1 на %1, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>Введите красный, зелёный и синий, каждый от 0 до 255. Щёлкните код правой кнопкой или нажмите и удерживайте его, чтобы открыть меню.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>&amp;Задать опорный цвет</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>С&amp;бросить опорный цвет</translation>
    </message>
</context>
</TS>
