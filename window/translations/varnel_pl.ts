<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Użycie: varnel [--help | --version | KOLOR | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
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
</context>
</TS>
