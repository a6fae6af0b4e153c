<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Otwiera okno miksera kolorów na ekranie sesji pulpitu (WAYLAND_DISPLAY
lub DISPLAY). Wpisz składowe: czerwoną, zieloną i niebieską, każdą od 0
do 255.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Otwiera okno miksera kolorów. Wpisz składowe: czerwoną, zieloną i niebieską,
każdą od 0 do 255.</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Użycie: varnel [--help | --version | KOLOR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>KOLOR otwiera okno z tą mieszanką, tak jak „Wklej kolor”: dowolny
nieprzezroczysty kolor CSS, np. FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; lub
rebeccapurple. --pick nie otwiera okna: pobierz piksel z ekranu, a jego
kolor zostanie wypisany w podanym --format (domyślnie kod FF8000; hex
#FF8000, rgb, hsl lub oklch). Status 0 po pobraniu, 1 po anulowaniu, 3 tam,
gdzie nie da się nic pobrać, 4, gdy nie da się wypisać koloru.
</translation>
    </message>
    <message>
        <source>--contrast COLOUR COLOUR opens no window: it prints the two colours&apos; WCAG 2
contrast ratio, cut to two decimals (4.47:1), then on a line of its own
WCAG 2&apos;s verdict for text, in English (such as &quot;AA for large text only&quot;).
Status 0, or 2 when a text is no colour.
</source>
        <translation>--contrast KOLOR KOLOR nie otwiera okna: wypisuje współczynnik kontrastu
WCAG 2 obu kolorów, obcięty do dwóch miejsc po przecinku (4.47:1), a potem w
osobnym wierszu ocenę WCAG 2 dla tekstu, po angielsku (np. „AA for large
text only”). Status 0 albo 2, gdy tekst nie jest kolorem.
</translation>
    </message>
    <message>
        <source>--recent prints the recent colours, newest first, and --palette the palette,
one a line in a --format as for --pick; --palette --format=gpl, ase, css or
txt prints the palette as that file. Status 1 when they cannot be read.
</source>
        <translation>--recent wypisuje ostatnie kolory, od najnowszego, a --palette paletę, po
jednym w wierszu, w formacie --format jak dla --pick; --palette
--format=gpl, ase, css lub txt wypisuje paletę jako taki plik. Status 1, gdy
nie da się ich odczytać.
</translation>
    </message>
    <message>
        <source>--copy, with --pick, puts the colour on the clipboard too, in the same form,
and a part of varnel with no window keeps it there until another program
copies. Status 3 where no program without a window can hold the clipboard
(Wayland), 4 when it cannot be put there; the colour is printed all the same.
</source>
        <translation>--copy z --pick umieszcza kolor także w schowku, w tej samej postaci, a część
varnel bez okna trzyma go tam, dopóki inny program czegoś nie skopiuje.
Status 3 tam, gdzie żaden program bez okna nie może trzymać schowka
(Wayland), 4, gdy nie da się go tam umieścić; kolor i tak zostaje wypisany.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Kod koloru</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>Skopiuj jako CSS &amp;hex</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>Skopiuj jako CSS &amp;rgb()</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>&amp;Wklej kolor</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>&amp;Pobierz z ekranu</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Kod koloru. Kontrast %1 z białym, %2 z czarnym</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Kod koloru, w CSS nazywany %3. Kontrast %1 z białym, %2 z czarnym</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>Skopiuj jako CSS hs&amp;l()</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>Skopiuj jako CSS &amp;oklch()</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>Przyjmuje liczbę całkowitą od 0 do 255</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>Kolor pod wskaźnikiem</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Pobrano kolor %1</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Anulowano pobieranie</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>Inny program przejął wskaźnik; nic nie pobrano</translation>
    </message>
    <message>
        <source>Rece&amp;nt Colours</source>
        <translation>O&amp;statnie kolory</translation>
    </message>
    <message>
        <source>Pal&amp;ette</source>
        <translation>P&amp;aleta</translation>
    </message>
    <message>
        <source>&amp;Add to Palette</source>
        <translation>&amp;Dodaj do palety</translation>
    </message>
    <message>
        <source>E&amp;xport Palette…</source>
        <translation>&amp;Eksportuj paletę…</translation>
    </message>
    <message>
        <source>&amp;Import Palette…</source>
        <translation>&amp;Importuj paletę…</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Colours</source>
        <translation>&amp;Wyczyść ostatnie kolory</translation>
    </message>
    <message>
        <source>&amp;Remove from Palette</source>
        <translation>&amp;Usuń z palety</translation>
    </message>
    <message>
        <source>The kept colours could not be read; the old file is %1</source>
        <translation>Nie można odczytać zachowanych kolorów; stary plik to %1</translation>
    </message>
    <message>
        <source>Colours are kept for this session only: %1 cannot be written</source>
        <translation>Kolory są przechowywane tylko w tej sesji: nie można zapisywać w %1</translation>
    </message>
    <message>
        <source>The palette is full: it holds 10,000 colours</source>
        <translation>Paleta jest pełna: zawiera 10 000 kolorów</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Eksportuj paletę</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Importuj paletę</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>Paleta GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Właściwości niestandardowe CSS</translation>
    </message>
    <message>
        <source>Plain text, one colour a line</source>
        <translation>Zwykły tekst, jeden kolor w wierszu</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>Nie zaimportowano %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>plik jest większy niż 1 MB</translation>
    </message>
    <message>
        <source>the file holds more than 10,000 colours</source>
        <translation>plik zawiera więcej niż 10 000 kolorów</translation>
    </message>
    <message>
        <source>line %1: a GIMP palette starts with &quot;GIMP Palette&quot;</source>
        <translation>wiersz %1: paleta GIMP zaczyna się od „GIMP Palette”</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no colour</source>
        <translation>wiersz %1: „%2” nie jest kolorem</translation>
    </message>
    <message>
        <source>line %1: a comment that is never closed</source>
        <translation>wiersz %1: niezamknięty komentarz</translation>
    </message>
    <message>
        <source>byte %1: an ASE file starts with &quot;ASEF&quot;</source>
        <translation>bajt %1: plik ASE zaczyna się od „ASEF”</translation>
    </message>
    <message>
        <source>byte %1: version %2; only version 1 is read</source>
        <translation>bajt %1: wersja %2; odczytywana jest tylko wersja 1</translation>
    </message>
    <message>
        <source>byte %1: %2 blocks cannot fit in the file</source>
        <translation>bajt %1: liczba bloków (%2) nie mieści się w pliku</translation>
    </message>
    <message>
        <source>byte %1: the file ends inside a block</source>
        <translation>bajt %1: plik kończy się wewnątrz bloku</translation>
    </message>
    <message>
        <source>byte %1: a block longer than the rest of the file</source>
        <translation>bajt %1: blok dłuższy niż reszta pliku</translation>
    </message>
    <message>
        <source>byte %1: a colour entry longer than its block</source>
        <translation>bajt %1: wpis koloru dłuższy niż jego blok</translation>
    </message>
    <message>
        <source>byte %1: a %2 colour; only RGB colours are read</source>
        <translation>bajt %1: kolor w modelu %2; odczytywane są tylko kolory RGB</translation>
    </message>
    <message>
        <source>byte %1: a colour model that is unknown</source>
        <translation>bajt %1: nieznany model koloru</translation>
    </message>
    <message>
        <source>byte %1: an RGB value outside 0 to 1</source>
        <translation>bajt %1: wartość RGB spoza zakresu od 0 do 1</translation>
    </message>
    <message>
        <source>byte %1: bytes after the last block</source>
        <translation>bajt %1: bajty po ostatnim bloku</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>its name ends in none of .gpl, .ase, .css, .txt</source>
        <translation>nazwa nie kończy się na .gpl, .ase, .css ani .txt</translation>
    </message>
    <message>
        <source>%1. Contrast %2 with the reference %3: %4</source>
        <translation>%1. Kontrast %2 z kolorem odniesienia %3: %4</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA, and AAA for large text</source>
        <translation>AA, a AAA dla dużego tekstu</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>AA tylko dla dużego tekstu</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>nie spełnia AA</translation>
    </message>
    <message>
        <source>%1 by %1 average, %2</source>
        <translation>Średnia z %1 na %1, %2</translation>
    </message>
    <message>
        <source>Type red, green and blue, each 0 to 255. Right-click or long-press the code for its menu.</source>
        <translation>Wpisz składowe: czerwoną, zieloną i niebieską, każdą od 0 do 255. Kliknij kod prawym przyciskiem lub przytrzymaj go, aby otworzyć menu.</translation>
    </message>
    <message>
        <source>Se&amp;t as Reference</source>
        <translation>&amp;Ustaw jako kolor odniesienia</translation>
    </message>
    <message>
        <source>Clear Re&amp;ference</source>
        <translation>Usuń kolor od&amp;niesienia</translation>
    </message>
</context>
</TS>
