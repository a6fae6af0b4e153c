<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>varnel::CommandLine</name>
    <message>
        <source>Opens the colour mixer&apos;s window on the desktop session&apos;s display
(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.</source>
        <translation>Renk karıştırıcının penceresini masaüstü oturumunun ekranında açar
(WAYLAND_DISPLAY veya DISPLAY). Kırmızı, yeşil ve maviyi 0 ile 255
arasında birer sayı olarak girin.</translation>
    </message>
    <message>
        <source>Opens the colour mixer&apos;s window. Type red, green and blue, each 0 to 255.</source>
        <translation>Renk karıştırıcının penceresini açar. Kırmızı, yeşil ve maviyi 0 ile 255
arasında birer sayı olarak girin.</translation>
    </message>
    <message>
        <source>Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]</source>
        <translation>Kullanım: varnel [--help | --version | RENK | --pick [--format=code|hex|rgb|hsl|oklch]]</translation>
    </message>
    <message>
        <source>COLOUR opens the window with that mix, as Paste Colour would: any opaque
CSS colour, such as FF8000, &apos;#ff8000&apos;, &apos;hsl(30 100% 50%)&apos; or rebeccapurple.
--pick opens no window: pick a pixel of the screen, and its colour is
printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,
hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing
can be picked, 4 when the colour cannot be written.
</source>
        <translation>RENK, pencereyi Rengi Yapıştır gibi o karışımla açar: FF8000, &apos;#ff8000&apos;,
&apos;hsl(30 100% 50%)&apos; ya da rebeccapurple gibi herhangi bir opak CSS rengi.
--pick pencere açmaz: ekrandan bir piksel seçin, rengi verilen --format
biçiminde yazılır (belirtilmezse kod FF8000; hex #FF8000, rgb, hsl ya da
oklch). Renk alındığında durum 0, iptal edildiğinde 1, hiçbir şeyin
alınamadığı yerde 3, renk yazılamadığında 4&apos;tür.
</translation>
    </message>
</context>
<context>
    <name>varnel::design</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Renk kodu</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;Hex</source>
        <translation>CSS &amp;Onaltılık Olarak Kopyala</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;rgb()</source>
        <translation>CSS &amp;rgb() Olarak Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste Colour</source>
        <translation>Rengi &amp;Yapıştır</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>&amp;Ekrandan Al</translation>
    </message>
    <message>
        <source>Colour code. Contrast %1 with white, %2 with black</source>
        <translation>Renk kodu. Beyazla kontrast %1, siyahla %2</translation>
    </message>
    <message>
        <source>Colour code, named %3 in CSS. Contrast %1 with white, %2 with black</source>
        <translation>Renk kodu, CSS&apos;te adı %3. Beyazla kontrast %1, siyahla %2</translation>
    </message>
    <message>
        <source>Copy as CSS hs&amp;l()</source>
        <translation>CSS &amp;hsl() Olarak Kopyala</translation>
    </message>
    <message>
        <source>Copy as CSS &amp;oklch()</source>
        <translation>CSS ok&amp;lch() Olarak Kopyala</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Takes a whole number from 0 to 255</source>
        <translation>0 ile 255 arasında bir tam sayı alır</translation>
    </message>
    <message>
        <source>Colour under the pointer</source>
        <translation>İşaretçinin altındaki renk</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>%1 rengi alındı</translation>
    </message>
    <message>
        <source>Pick cancelled</source>
        <translation>Renk alma iptal edildi</translation>
    </message>
    <message>
        <source>Another program holds the pointer; nothing was picked</source>
        <translation>İşaretçi başka bir programda; hiçbir şey alınmadı</translation>
    </message>
</context>
</TS>
